#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "screens/Request.h"
#include "story_ui/ReviveConfig.h"

#include <memory>

namespace screens {
class ScreenManager;
}

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
class Label;
class UIGroup;
} // namespace engine::ui
namespace monetisation {
class IAdsSupplier;
}
namespace platform {
class IRegionalSdk;
}
namespace screens {
class IDimScreen;
}
namespace story {
class ReviveRequest;
}

namespace monetisation {
class RegionalEdition;
}

namespace story_ui {

// The revive pop-up: a five-second countdown, a revive button (a rewarded
// video, or free in the trial levels) and a skip button that appears after
// three seconds. It answers the ReviveRequest of the game-over flow.
class ReviveUIController : public engine::Component {
public:
    // The connections to the screen's events and buttons, made by the scene; they end with the controller.
    engine::SubscriptionBag& Bindings() { return bindings; }

    static constexpr float MaxTimeLeft = 5.0f;
    static constexpr float NO_THANKS_DELAY = 3.0f;
    static constexpr float NO_THANKS_ALPHA = 0.4f;
    static constexpr float NO_THANKS_FADE = 0.25f;
    static constexpr float CURTAIN_OPEN_DELAY = 0.2f;
    static inline const std::string OPPO_CHANNEL = "oppo";
    static inline const std::string PLAQUE = "restart_game";
    static inline const std::string REWARDED_PLACEMENT = "level_fail_mfzs";
    static constexpr float AD_RATE = 0.7f;

    ReviveConfig m_config;
    engine::Ref<engine::ui::UIGroup> m_canvasGroup;
    engine::Ref<engine::ui::Image> m_countdownBar;
    engine::Ref<engine::ui::Label> m_countdownText;
    engine::Ref<engine::ui::Image> m_noThanksButton;
    engine::Ref<engine::ui::Label> m_reviveText;
    engine::Ref<engine::Node> m_rewardedBadge;
    engine::Ref<engine::Node> adsReady;

    void Inject(const engine::Container& container) override;

    void OnRequestReceived(screens::RequestPtr rq);
    void StartCountdown();
    void AfterShow();
    void BeforHide();
    void OnReviveClicked();
    void OnSkipClicked();

    float TimeLeft() const { return timeLeft; }
    bool TimerSuspended() const { return timerSuspended; }
    bool CountdownRunning() const;

private:
    void SetTimeLeft(float value);
    void StopRoutines();
    void End(bool revived);
    engine::Routine Countdown();
    engine::Routine NoThanks();
    engine::Routine FreeRevive();

    engine::Ref<monetisation::IAdsSupplier> adsSupplier;
    engine::Ref<screens::IDimScreen> screenDimmer;
    std::shared_ptr<platform::IRegionalSdk> sdk;
    std::shared_ptr<monetisation::RegionalEdition> regional;
    std::shared_ptr<story::ReviveRequest> request;
    engine::RoutineHandle countdownRoutine;
    engine::RoutineHandle noThanksRoutine;
    float timeLeft = 0;
    bool timerSuspended = false;
    engine::SubscriptionBag bindings;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace story_ui
