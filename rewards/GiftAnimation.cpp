/*
 * Animates the gift box from the state of the gift timer. Enabling it picks the ready or the
 * waiting look and listens for the timer's end, which brings in the ready look with a punch;
 * disabling it drops the callback and stops the loops. mainTrack holds the box's punch or bob and
 * glowTrack the glow's fade, while Buzz and StartUnboxing run sequences of their own.
 */
#include "rewards/GiftAnimation.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "rewards/IDailyGiftManager.h"

#include <climits>

namespace rewards {

using engine::tween::Tweens;

void GiftAnimation::Inject(const engine::Container& container) { giftManager = container.Resolve<IDailyGiftManager>(); }

void GiftAnimation::OnEnable() {
    if (giftManager->GiftTimer().IsCompleted()) Ready(false);
    else NotReady(true);
    engine::Ref<GiftAnimation> self(this);
    timerCompleted = giftManager->GiftTimer().RegisterCallback(
        [self] {
            if (auto* a = self.Get()) a->OnTimerComplete();
        },
        false);
}

void GiftAnimation::OnDisable() {
    giftManager->GiftTimer().UnregisterCallback(timerCompleted);
    StopLoops();
}

void GiftAnimation::OnTimerComplete() { Ready(true); }

void GiftAnimation::StopLoops() {
    mainTrack.Kill();
    glowTrack.Kill();
    if (auto* box = m_box.Get()) {
        // A killed tween leaves the box in mid-movement, so its pose is put back by hand.
        box->transform.localScale = {1, 1, 1};
        box->transform.localRotation = 0;
    }
}

void GiftAnimation::Ready(bool withTransition) {
    StopLoops();
    ready = true;
    auto* box = m_box.Get();
    if (!box) return;
    if (withTransition) {
        engine::Ref<GiftAnimation> self(this);
        mainTrack = Tweens::MakeSequence();
        // The bob waits for the punch to end, since both change the box's scale.
        mainTrack.Append(Tweens::PunchScale(*box, {0.3f, 0.3f, 0}, 0.5, 6, 0.5f))
            .OnComplete([self] {
                if (auto* a = self.Get()) a->Bob();
            })
            .SetLink(*box);
    } else {
        Bob();
    }
    if (auto* glow = m_glow.Get()) {
        glow->GetNode().SetActive(true);
        glow->SetColor({1, 0.9f, 0.4f, 0.2f});
        glowTrack = Tweens::MakeSequence();
        // One loop lasts 1.2 seconds and ends at the alpha it began with, so the repeat shows no
        // jump.
        glowTrack.Append(Tweens::Fade(*glow, 0.8f, 0.6)).Append(Tweens::Fade(*glow, 0.2f, 0.6)).SetLoops(INT_MAX).SetLink(*glow);
    }
}

void GiftAnimation::Bob() {
    auto* box = m_box.Get();
    // With ready cleared, a late punch callback cannot start the bob again.
    if (!box || !ready) return;
    mainTrack = Tweens::MakeSequence();
    mainTrack.Append(Tweens::Scale(*box, 1.08f, 0.45)).Append(Tweens::Scale(*box, 1.0f, 0.45)).SetLoops(INT_MAX).SetLink(*box);
}

void GiftAnimation::NotReady(bool) {
    StopLoops();
    ready = false;
    if (auto* glow = m_glow.Get()) glow->GetNode().SetActive(false);
}

void GiftAnimation::Buzz() {
    auto* box = m_box.Get();
    if (!box) return;
    auto buzz = Tweens::MakeSequence();
    const float d = m_buzzDegrees;
    // Five equal steps: the default 0.4 s gives 0.08 s each, through 12, -12, 6, -6 and back to 0
    // degrees.
    const double step = m_buzzTime / 5;
    buzz.Append(Tweens::Rotate(*box, d, step))
        .Append(Tweens::Rotate(*box, -d, step))
        .Append(Tweens::Rotate(*box, d / 2, step))
        .Append(Tweens::Rotate(*box, -d / 2, step))
        .Append(Tweens::Rotate(*box, 0, step))
        .SetLink(*box);
}

void GiftAnimation::StartUnboxing() {
    // The bob has to stop first, or it would go on changing the scale that the opening animates.
    StopLoops();
    ready = false;
    auto* box = m_box.Get();
    if (!box) return;
    if (auto* glow = m_glow.Get()) glow->GetNode().SetActive(false);
    auto open = Tweens::MakeSequence();
    // The box swells, vanishes after 0.45 s, stays away for 0.6 s and is back at full size after
    // 1.35 s.
    open.Append(Tweens::Scale(*box, 1.4f, 0.25)).Append(Tweens::Scale(*box, 0.0f, 0.2)).AppendInterval(0.6).Append(Tweens::Scale(*box, 1.0f, 0.3)).SetLink(*box);
}

} // namespace rewards
