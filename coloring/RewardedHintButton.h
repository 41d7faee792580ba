#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine::ui {
class UIGroup;
}
namespace platform {
class IRegionalSdk;
}
namespace screens {
class ContentSwitcher;
}

namespace coloring {

class ColoringController;

// Offers a hint for a rewarded video while the page is in its normal hint
// state; the video's reward flies the camera to the selected number's next region.
class RewardedHintButton : public engine::Component {
public:
    static constexpr const char* PLACEMENT = "buff_mfzs";

    engine::Ref<engine::ui::UIGroup> m_group;
    engine::Ref<ColoringController> m_controller;
    engine::Ref<screens::ContentSwitcher> m_badge;
    float m_updateDuration = 1;

    void Inject(const engine::Container& container) override;
    void OnClicked();
    bool ShouldBeDisplayed() const;
    bool IsWaitingForVideo() const { return adRoutine.IsRunning(); }

protected:
    void Awake() override;

private:
    engine::Routine ShowAd();
    void Fade(bool visible);

    std::shared_ptr<platform::IRegionalSdk> sdk;
    engine::RoutineHandle adRoutine;
    engine::tween::Tween fade;
    engine::SubscriptionBag subscriptions;
};

} // namespace coloring
