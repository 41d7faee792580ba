#pragma once

#include "engine/timeline/ClipTrack.h"

namespace story {

// The camera track of a timeline, bound to a framer (or its node): its clips
// are frames and effects, and each play hands them the framer.
class FrameTrack : public engine::timeline::ClipTrack {
public:
    using ClipTrack::ClipTrack;

    void OnGraphStart(engine::timeline::TimelinePlayer& player, engine::Object* binding,
                      const std::vector<engine::timeline::ClipBehaviour*>& behaviours) const override;
};

} // namespace story
