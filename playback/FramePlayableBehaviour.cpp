/*
 * Ties a frame's place in the framer to its clip. Starting the clip adds the frame, each processed
 * frame copies the clip's weight, and stopping either removes the frame or leaves it held, as the
 * remove condition says.
 */
#include "playback/FramePlayableBehaviour.h"

#include "engine/core/Errors.h"
#include "playback/Framer.h"

namespace story {

FramePlayableBehaviour::~FramePlayableBehaviour() {
    // The framer never keeps a frame whose clip is gone.
    if (auto* f = framer.Get()) f->RemoveFrame(*this);
}

void FramePlayableBehaviour::OnClipStart(const engine::timeline::ClipFrame& frame) {
    // Set before adding, so the framer does not blend with a weight left from an earlier play.
    weight = frame.weight;
    if (auto* f = framer.Get()) f->AddFrame(*this);
}

void FramePlayableBehaviour::ProcessFrame(const engine::timeline::ClipFrame& frame) { weight = frame.weight; }

void FramePlayableBehaviour::OnClipStop(const engine::timeline::ClipFrame&) {
    auto* f = framer.Get();
    if (!f) return;
    switch (removeCondition) {
    case story::RemoveCondition::WhenClipEnds:
        f->RemoveFrame(*this);
        break;
    case story::RemoveCondition::WhenAddedOtherFrame:
        // The frame stays listed at full weight, whatever the ease-out had left, until
        // Framer::AddFrame drops it for another one.
        weight = 1;
        break;
    default:
        throw engine::ArgumentOutOfRangeError("removeCondition", "Unknown remove condition");
    }
}

} // namespace story
