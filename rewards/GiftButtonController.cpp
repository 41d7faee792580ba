/*
 * Decides when the gift box is visible and what a tap on it does. Visibility is worked out in
 * OnBeforeShow from the configuration and the countdown, while a click ends either in a buzz or,
 * through the gift manager, in the unboxing transition. Inject has to run before the box is shown
 * or tapped, since both paths use the manager unchecked.
 */
#include "rewards/GiftButtonController.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "platform/IAdvertisingPackage.h"
#include "platform/TorvaneGameConfig.h"
#include "rewards/GiftAnimation.h"
#include "rewards/IDailyGiftManager.h"
#include "rewards/UnboxingTransition.h"

namespace rewards {

void GiftButtonController::Inject(const engine::Container& container) {
    giftManager = container.Resolve<IDailyGiftManager>();
    package = container.Resolve<platform::IAdvertisingPackage>();
}

void GiftButtonController::Awake() {
    if (auto* button = m_button.Get()) {
        engine::Ref<GiftButtonController> self(this);
        click = button->Clicked.Subscribe([self] {
            if (auto* c = self.Get()) c->OnClick();
        });
    }
}

// A countdown that has run out still counts as ticking, so the box stays visible while its gift
// waits to be opened.
bool GiftButtonController::GiftTimerExists() const { return giftManager->GiftTimer().IsTicking(); }

bool GiftButtonController::DailyGiftsEnabled() const { return platform::TorvaneGameConfig::Read(*package).DailyGifts(); }

void GiftButtonController::OnBeforeShow() {
    if (auto* root = m_root.Get()) root->SetActive(DailyGiftsEnabled() && GiftTimerExists());
}

void GiftButtonController::OnClick() {
    if (!giftManager->GiftTimer().IsCompleted()) {
        if (auto* animation = m_animation.Get()) animation->Buzz();
        return;
    }
    const auto page = giftManager->OpenGift();
    // Called even when no page came back, so the next countdown can be armed before OnBeforeShow
    // looks at it again.
    giftManager->StartUnlockingNextGift();
    if (!page) {
        // Nothing was left to give; the box goes until a countdown is armed again.
        OnBeforeShow();
        return;
    }
    if (auto* transition = m_transition.Get()) {
        const auto* origin = m_transitionOrigin.Get();
        const auto position = origin ? origin->WorldPosition() : GetNode().WorldPosition();
        transition->Animate(*page, {position.x, position.y});
    }
    if (auto* animation = m_animation.Get()) animation->StartUnboxing();
}

} // namespace rewards
