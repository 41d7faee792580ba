#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine::ui {
class Button;
}
namespace platform {
class IAdvertisingPackage;
}

namespace rewards {

class GiftAnimation;
class IDailyGiftManager;
class UnboxingTransition;

// The gift box on the start screen: shown while a gift countdown is armed;
// tapped too early it buzzes, tapped when ready it opens the gift.
class GiftButtonController : public engine::Component {
public:
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::Node> m_root;
    engine::Ref<UnboxingTransition> m_transition;
    engine::Ref<engine::Node> m_transitionOrigin;
    engine::Ref<GiftAnimation> m_animation;

    void Inject(const engine::Container& container) override;

    bool GiftTimerExists() const;
    bool DailyGiftsEnabled() const;
    void OnBeforeShow();
    void OnClick();

protected:
    void Awake() override;

private:
    std::shared_ptr<IDailyGiftManager> giftManager;
    std::shared_ptr<platform::IAdvertisingPackage> package;
    engine::Subscription click;
};

} // namespace rewards
