/*
 * Counts the choice markers of a timeline level once, at construction, so the number stays fixed
 * even if the timelines change later.
 */
#include "playback/LevelDetails.h"

#include "engine/timeline/MarkerTrack.h"
#include "engine/timeline/TimelineAsset.h"
#include "playback/StoryMarkers.h"

namespace story {

LevelDetails::LevelDetails(const std::vector<std::shared_ptr<engine::timeline::TimelineAsset>>& timelines)
    : ChoiceNumber(CountChoices(timelines)) {}

std::int32_t LevelDetails::CountChoices(const std::vector<std::shared_ptr<engine::timeline::TimelineAsset>>& timelines) {
    std::int32_t count = 0;
    for (const auto& timeline : timelines) {
        if (!timeline) continue;
        const auto* track = timeline->GetMarkerTrack();
        if (!track) continue;
        for (const auto& marker : track->Markers()) {
            // The cast also matches types derived from ChoiceMarker; markers on tracks other than
            // the marker track are not looked at.
            if (dynamic_cast<const ChoiceMarker*>(marker.get())) ++count;
        }
    }
    return count;
}

} // namespace story
