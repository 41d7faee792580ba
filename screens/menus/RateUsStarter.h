#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>

namespace screens {
class ScreenManager;
}

namespace platform {
class IAdvertisingPackage;
}
namespace app {
class ILevelState;
class IStoreUserProgress;
} // namespace app
namespace screens {
class ScreenReference;
}

namespace menus {

// Offers the rating pop-up when the publisher's package says it is time, to a
// player who has not rated the game yet. The game offers it when the start
// screen comes back after a won level.
class RateUsStarter : public engine::Component {
public:
    std::shared_ptr<screens::ScreenReference> m_rateUsScreen;

    void Inject(const engine::Container& container) override;
    void TryShowRateUs();
    // Bound to the start screen's shown event: offers a rating when a level has been won since.
    void OnStartScreenShown();

protected:
    void Awake() override;

private:
    std::shared_ptr<app::ILevelState> levelState;
    engine::Ref<app::IStoreUserProgress> userProgress;
    engine::Subscription levelEnded;
    bool levelWon = false;
    std::shared_ptr<platform::IAdvertisingPackage> package;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace menus
