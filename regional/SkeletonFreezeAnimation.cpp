/*
 * Stops the current entry of track 0 by setting its time scale to zero, at start or on request.
 */
#include "regional/SkeletonFreezeAnimation.h"

#include "engine/core/Node.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/TrackEntry.h"

namespace regional {

void SkeletonFreezeAnimation::Start() {
    if (m_freezeAtStart) Freeze();
}

void SkeletonFreezeAnimation::Freeze() {
    auto* skeleton = GetNode().GetComponent<engine::skeleton::AnimatedSkeleton>();
    auto* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (!state) return;
    // The scale is set on this entry alone; an empty track is left as it is.
    if (auto entry = state->GetCurrent(0)) entry->SetTimeScale(0);
}

} // namespace regional
