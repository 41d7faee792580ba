#include "regional/StartScreenGuide.h"

#include "engine/di/Container.h"
#include "engine/store/SettingsStore.h"
#include "regional/GuidManager.h"

namespace regional {

void StartScreenGuide::Inject(const engine::Container& container) { store = container.TryResolve<engine::ISettingsStore>(); }

void StartScreenGuide::OnScreenShown() {
    auto* guide = m_guide.Get();
    if (!guide || !store || store->HasKey(SHOWN_KEY) || guide->IsShow()) return;
    guiding = true;
    guide->Display(0);
}

void StartScreenGuide::OnStartPressed() {
    // The screen may already have hidden the guide on its way out: the press still counts.
    if (!guiding) return;
    guiding = false;
    if (auto* guide = m_guide.Get(); guide && guide->IsShow()) guide->Hide();
    // Only a guide that was followed counts: a player who left before pressing sees it again.
    if (store) store->SetInt(SHOWN_KEY, 1);
}

void StartScreenGuide::OnScreenHidden() {
    if (auto* guide = m_guide.Get(); guide && guide->IsShow()) guide->Hide();
}

} // namespace regional
