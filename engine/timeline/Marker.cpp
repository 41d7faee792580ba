/*
 * Links a marker to its track weakly: a new time re-sorts a live owner, while an ownerless marker
 * just stores it.
 */
#include "engine/timeline/Marker.h"

#include "engine/timeline/Track.h"

namespace engine::timeline {

Marker::~Marker() = default;

void Marker::SetTime(double seconds) {
    time_ = seconds;
    if (auto track = track_.lock()) track->SortMarkers();
}

std::shared_ptr<TimelineAsset> Marker::ParentTimeline() const {
    auto track = track_.lock();
    return track ? track->Timeline() : nullptr;
}

} // namespace engine::timeline
