#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "screens/Request.h"

#include <memory>
#include <string>

namespace screens {
class ScreenManager;
}

namespace engine {
class Node;
}
namespace engine::timeline {
class TimelinePlayer;
}
namespace platform {
class IRegionalSdk;
}

namespace monetisation {
class RegionalEdition;
}

namespace story_ui {

// The game-over pop-up of a level without a checkpoint: its animation plays,
// then the skip button appears; pressing it acknowledges the loss.
class GameOverUIController : public engine::Component {
public:
    // The connections to the screen's events and buttons, made by the scene; they end with the controller.
    engine::SubscriptionBag& Bindings() { return bindings; }

    static inline const std::string OPPO_CHANNEL = "oppo";
    static inline const std::string PLAQUE = "level_fail";

    engine::Ref<engine::timeline::TimelinePlayer> m_director;
    engine::Ref<engine::Node> SkipButton;

    void Inject(const engine::Container& container) override;

    void OnRequest(screens::RequestPtr rq) { request = std::move(rq); }
    void BeforeShow();
    void NextClick();

private:
    std::shared_ptr<platform::IRegionalSdk> sdk;
    std::shared_ptr<monetisation::RegionalEdition> regional;
    screens::RequestPtr request;
    engine::Subscription stopped;
    engine::SubscriptionBag bindings;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace story_ui
