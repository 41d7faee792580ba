/*
 * Resolves the track's binding to a framer when a play starts and hands it to the clip behaviours
 * that work on one.
 */
#include "playback/FrameTrack.h"

#include "engine/core/Node.h"
#include "playback/FramerBehaviour.h"
#include "playback/Framer.h"

namespace story {

void FrameTrack::OnGraphStart(engine::timeline::TimelinePlayer&, engine::Object* binding,
                              const std::vector<engine::timeline::ClipBehaviour*>& behaviours) const {
    Framer* framer = dynamic_cast<Framer*>(binding);
    if (!framer) {
        if (auto* node = dynamic_cast<engine::Node*>(binding)) framer = node->GetComponent<Framer>();
    }
    // With no framer found, the behaviours keep the reference they had; if that is empty, starting
    // and stopping their clips changes no camera.
    if (!framer) return;
    for (auto* behaviour : behaviours) {
        // Behaviours of another kind are passed over.
        if (auto* b = dynamic_cast<FramerBehaviour*>(behaviour)) b->framer = engine::Ref<Framer>(framer);
    }
}

} // namespace story
