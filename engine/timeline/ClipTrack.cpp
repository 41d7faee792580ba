/*
 * Supplies graph start and stop hooks that do nothing, and an end time covering the track's clips.
 */
#include "engine/timeline/ClipTrack.h"

#include <algorithm>

namespace engine::timeline {

void ClipTrack::OnGraphStart(TimelinePlayer&, Object*, const std::vector<ClipBehaviour*>&) const {}
void ClipTrack::OnGraphStop(TimelinePlayer&, Object*, const std::vector<ClipBehaviour*>&) const {}

double ClipTrack::ContentEnd() const {
    double end = Track::ContentEnd();
    // Taking the maximum means clips need no particular order.
    for (auto& clip : clips_) end = std::max(end, clip->End());
    return end;
}

} // namespace engine::timeline
