#include "regional/StartScreenGuide.h"

#include "engine/di/Container.h"
#include "engine/store/SettingsStore.h"
#include "regional/GuidManager.h"

namespace regional {

void StartScreenGuide::Inject(const engine::Container& container) { store = container.TryResolve<engine::ISettingsStore>(); }

void StartScreenGuide::OnScreenShown() {
    auto* guide = m_guide.Get();
    if (!guide || !store || store->HasKey(SHOWN_KEY) || guide->IsShow()) return;
    guide->Display(0);
}

void StartScreenGuide::OnStartPressed() {
    auto* guide = m_guide.Get();
    if (!guide || !guide->IsShow()) return;
    guide->Hide();
    // Only a guide that was followed counts: a player who left before pressing sees it again.
    if (store) store->SetInt(SHOWN_KEY, 1);
}

void StartScreenGuide::OnScreenHidden() {
    if (auto* guide = m_guide.Get(); guide && guide->IsShow()) guide->Hide();
}

} // namespace regional
