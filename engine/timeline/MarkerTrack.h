#pragma once

#include "engine/timeline/Track.h"

namespace engine::timeline {

// A track that only carries markers; a timeline's first one is its marker track.
class MarkerTrack : public Track {
public:
    using Track::Track;
};

} // namespace engine::timeline
