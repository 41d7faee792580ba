/*
 * Handles speech bubble and snapshot markers according to what their track is bound to. The
 * binding is resolved to a skeleton, which goes to the bubble or to the position memory; a
 * snapshot without a skeleton uses the progress store instead.
 */
#include "playback/BubbleScenario.h"

#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "playback/AnimationRestore.h"
#include "playback/ProgressRestore.h"
#include "playback/SpeechBubbleAnimation.h"

namespace story {

namespace {
// A track may be bound to the skeleton itself or to the object that carries it.
engine::skeleton::SkeletonComponent* SkeletonOf(engine::Object* context) {
    // A null context fails both casts, so an unbound marker ends in the null return.
    if (auto* skeleton = dynamic_cast<engine::skeleton::SkeletonComponent*>(context)) return skeleton;
    if (auto* node = dynamic_cast<engine::Node*>(context)) return node->GetComponent<engine::skeleton::SkeletonComponent>();
    return nullptr;
}
} // namespace

void BubbleScenario::OnNotify(BubbleMarker& marker, EntryPoint&) {
    if (auto* b = bubble.Get()) b->ShowBubble(SkeletonOf(marker.Context()), marker.m_message, marker.m_duration, marker.m_boneName);
}

void SnapshotScenario::OnNotify(SnapshotMarker& marker, EntryPoint&) {
    if (auto* skeleton = SkeletonOf(marker.Context())) {
        // The same call records or restores, as AnimationRestore tells a first pass from a later
        // one itself.
        animationRestore->SnapshotReached(marker, *skeleton);
    } else if (progressRestore->HasSave(marker)) {
        progressRestore->Load(marker);
    } else {
        progressRestore->Save(marker);
    }
}

} // namespace story
