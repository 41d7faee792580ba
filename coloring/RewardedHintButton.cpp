/*
 * Fades a hint button in and out with the controller's state and runs an advert when it is tapped.
 * WinStarted hides it, while HintChanged re-evaluates ShouldBeDisplayed. A tap starts the ShowAd
 * routine, which waits for the advert's result and asks the controller for the hint only on
 * success.
 */
#include "coloring/RewardedHintButton.h"

#include "coloring/ColoringController.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIGroup.h"
#include "platform/IRegionalSdk.h"
#include "screens/ContentSwitcher.h"

namespace coloring {

void RewardedHintButton::Inject(const engine::Container& container) {
    sdk = container.TryResolve<platform::IRegionalSdk>();
}

void RewardedHintButton::Awake() {
    // The handlers capture this Ref and resolve it on each event, so an event that finds the
    // button gone does nothing.
    engine::Ref<RewardedHintButton> self(this);
    if (auto* controller = m_controller.Get()) {
        subscriptions += controller->WinStarted.Subscribe([self] {
            if (auto* b = self.Get()) b->Fade(false);
        });
        subscriptions += controller->HintChanged.Subscribe([self] {
            if (auto* b = self.Get()) b->Fade(b->ShouldBeDisplayed());
        });
    }
    // Starts transparent; the button first appears when a HintChanged event finds that it should
    // be displayed.
    if (auto* group = m_group.Get()) group->SetAlpha(0);
}

bool RewardedHintButton::ShouldBeDisplayed() const {
    auto* controller = m_controller.Get();
    return controller && controller->Page() && controller->CurrentHint().IsDefaultState && !controller->IsCompleted();
}

void RewardedHintButton::Fade(bool visible) {
    auto* group = m_group.Get();
    if (!group) return;
    // The previous fade is stopped first, otherwise two tweens would write the same alpha.
    fade.Kill();
    fade = engine::tween::Tweens::Fade(*group, visible ? 1.0f : 0.0f, m_updateDuration);
    // A hidden button takes no taps.
    group->SetInteractable(visible);
    group->SetBlocksTouches(visible);
}

void RewardedHintButton::OnClicked() {
    // One advert at a time. The condition is tested again here because the page's state may differ
    // from what the last fade was based on.
    if (adRoutine.IsRunning() || !ShouldBeDisplayed()) return;
    adRoutine = StartRoutine(ShowAd());
}

engine::Routine RewardedHintButton::ShowAd() {
    if (auto* badge = m_badge.Get()) badge->SetAlternative();
    co_await engine::NextFrame();
    if (!sdk) {
        if (auto* badge = m_badge.Get()) badge->SetDefault();
        co_return;
    }
    // Shared by the routine and the SDK callback, so a late callback still has somewhere to write
    // if the routine is gone. An empty optional means no result yet.
    auto result = std::make_shared<std::optional<platform::AdResult>>();
    sdk->OpenAd(PLACEMENT, [result](platform::AdResult r, const platform::AdParameters&) { *result = r; }, {});
    auto arrived = [result] { return result->has_value(); };
    co_await engine::WaitUntil(arrived);
    if (auto* badge = m_badge.Get()) badge->SetDefault();
    // Without a reward the button simply works again.
    if (**result == platform::AdResult::Success) {
        // The controller is looked up only now, since it may have disappeared during the advert.
        if (auto* controller = m_controller.Get()) controller->ShowRewardedHint();
    }
}

} // namespace coloring
