/*
 * Runs a speech bubble through opening, idling and closing as one routine. The shorter ShowBubble
 * overloads fill in the scene's values and end in the longest one, which replaces any routine
 * still running with a new Play. Play places the bubble, announces it, sets the picture and then
 * steps through the animations.
 */
#include "playback/SpeechBubbleAnimation.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Image.h"
#include "playback/BoneFollower.h"

namespace story {

namespace {
// Waits until a played animation entry completes (or the bubble is gone).
engine::Routine WaitComplete(std::shared_ptr<engine::skeleton::TrackEntry> entry) {
    if (!entry) co_return;
    auto done = std::make_shared<bool>(false);
    // Both subscriptions are locals of the coroutine, so they last as long as the wait. The flag
    // is shared because the handlers and the wait condition each hold their own copy of the
    // pointer.
    auto sub = entry->Completed.Subscribe([done](engine::skeleton::TrackEntry&) { *done = true; });
    // An entry replaced by another animation can end without completing, so either event releases
    // the wait.
    auto ended = entry->Ended.Subscribe([done](engine::skeleton::TrackEntry&) { *done = true; });
    auto finished = [done] { return *done; };
    co_await engine::WaitUntil(finished);
}
} // namespace

void SpeechBubbleAnimation::Inject(const engine::Container& container) { bubbles = container.TryResolve<SpeechBubbles>(); }

void SpeechBubbleAnimation::ShowBubble() { ShowBubble(m_thinker.Get(), m_bubbleIcon, m_duration, m_boneName); }

void SpeechBubbleAnimation::ShowBubble(engine::ui::SpritePtr icon) { ShowBubble(m_thinker.Get(), std::move(icon), m_duration, m_boneName); }

void SpeechBubbleAnimation::ShowBubble(engine::skeleton::SkeletonComponent* thinker, engine::ui::SpritePtr message, float duration,
                                       std::string markerBoneName) {
    // A null thinker means the one set in the scene, which may itself be null.
    if (!thinker) thinker = m_thinker.Get();
    // Stopping the old routine first keeps two of them from driving track 0 at once.
    StopRoutine(routine);
    routine = StartRoutine(Play(engine::Ref<engine::skeleton::SkeletonComponent>(thinker), std::move(message), duration,
                                std::move(markerBoneName)));
}

engine::Routine SpeechBubbleAnimation::Play(engine::Ref<engine::skeleton::SkeletonComponent> thinker, engine::ui::SpritePtr icon,
                                            float duration, std::string bone) {
    if (auto* follower = m_boneFollower.Get()) follower->Follow(thinker.Get(), bone);
    // Raised before the opening animation starts; a missing picture or thinker is reported as an
    // empty name.
    if (bubbles) bubbles->Shown.Raise(icon ? icon->name : std::string(), thinker ? thinker->GetNode().Name() : std::string());
    if (auto* image = m_icon.Get()) image->SetSprite(icon);
    for (auto& object : m_bubbleObjects) {
        if (auto* node = object.Get()) node->SetActive(true);
    }
    auto* bubble = m_bubble.Get();
    auto* state = bubble ? bubble->GetAnimationState() : nullptr;
    if (state) co_await WaitComplete(state->SetAnimation(0, OPEN, false));
    // The bubble is looked up again after each wait, since it may have gone while the routine was
    // suspended.
    if ((bubble = m_bubble.Get()) && (state = bubble->GetAnimationState())) state->SetAnimation(0, IDLE, true);
    // The duration counts from the end of the opening: with 2 seconds, the bubble idles for 2 and
    // then starts to close.
    co_await engine::WaitSeconds(duration);
    if ((bubble = m_bubble.Get()) && (state = bubble->GetAnimationState())) co_await WaitComplete(state->SetAnimation(0, CLOSE, false));
}

} // namespace story
