/*
 * Records a node's world position on the first call for a marker and moves the node back there on
 * each later call.
 */
#include "playback/AnimationRestore.h"

#include "engine/core/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/TrackEntry.h"

namespace story {

void AnimationRestore::SnapshotReached(const SnapshotMarker& marker, engine::skeleton::SkeletonComponent& skeleton) {
    auto& node = skeleton.GetNode();
    // The key is the marker's address, so two markers with equal contents keep separate positions.
    auto it = memory.find(&marker);
    if (it == memory.end()) {
        memory.emplace(&marker, node.WorldPosition());
        return;
    }
    // The stored position is not updated here, so every later pass returns to the first one.
    node.SetWorldPosition(it->second);
    // The next animation change then happens without a cross-fade.
    if (auto* state = skeleton.GetAnimationState()) {
        if (auto current = state->GetCurrent(0)) current->SetMixOutDuration(0);
    }
}

} // namespace story
