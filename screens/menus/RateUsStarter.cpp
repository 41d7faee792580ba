/*
 * Remembers a won level and turns it into at most one rating offer. Awake subscribes to the
 * level's end and sets a flag on completion, OnStartScreenShown consumes that flag, and
 * TryShowRateUs makes the final checks and pushes the pop-up.
 */
#include "screens/menus/RateUsStarter.h"

#include "engine/core/Lifetime.h"
#include "engine/di/Container.h"
#include "platform/IAdvertisingPackage.h"
#include "progress/ILevelState.h"
#include "progress/IStoreUserProgress.h"
#include "screens/ScreenReference.h"
#include "screens/ScreenManager.h"

#include <utility>

namespace menus {

void RateUsStarter::Inject(const engine::Container& container) {
    package = container.Resolve<platform::IAdvertisingPackage>();
    screenManager = container.Resolve<screens::ScreenManager>();
    levelState = container.TryResolve<app::ILevelState>();
    userProgress = container.TryResolveRef<app::IStoreUserProgress>();
}

void RateUsStarter::Awake() {
    if (!levelState) return;
    levelEnded = levelState->LevelEnded().Subscribe(engine::BindTo(*this, [this] {
        const auto& result = levelState->levelResult();
        if (result && result->IsCompleted()) levelWon = true;
    }));
}

void RateUsStarter::OnStartScreenShown() {
    // Clears the flag before the offer is tried, so a refused offer is not repeated until another
    // win.
    if (!std::exchange(levelWon, false)) return;
    TryShowRateUs();
}

void RateUsStarter::TryShowRateUs() {
    if (auto* progress = userProgress.Get(); progress && progress->RatedUs()) return;
    if (m_rateUsScreen && package->ShowCustomRatePopup(0)) m_rateUsScreen->Push(*screenManager);
}

} // namespace menus
