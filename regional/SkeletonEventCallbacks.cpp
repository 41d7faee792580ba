/*
 * Subscribes on start to the skeleton's animation events and raises m_onEvent for each one whose
 * name equals m_eventName; without a skeleton or animation state it stays idle.
 */
#include "regional/SkeletonEventCallbacks.h"

#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/EventData.h"

namespace regional {

void SkeletonEventCallbacks::Start() {
    auto* animation = m_animation.Get();
    auto* state = animation ? animation->GetAnimationState() : nullptr;
    if (!state) return;
    subscription = state->EventRaised.Subscribe([this](engine::skeleton::TrackEntry&, const engine::skeleton::EventData& e) {
        if (e.name == m_eventName) m_onEvent.Raise();
    });
}

} // namespace regional
