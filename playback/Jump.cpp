/*
 * Works out where in the target timeline a jump lands: at 0, at a fixed time, or at a bookmark
 * found by its tag on the marker track. The bookmark is looked up on each call, so the result
 * follows the timeline as it is then.
 */
#include "playback/Jump.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/timeline/MarkerTrack.h"
#include "engine/timeline/TimelineAsset.h"
#include "playback/StoryMarkers.h"

#include <utility>

namespace story {

float Jump::GetTime() const {
    switch (m_landing) {
    case LandingType::Start: return 0.0f;
    case LandingType::Time: return m_time;
    case LandingType::Bookmark: {
        const auto timeline = m_timeline.lock();
        // A timeline that is gone also gives 0, without a report; CanJump tells this case apart.
        if (!timeline) return 0.0f;
        if (auto* track = timeline->GetMarkerTrack()) {
            for (const auto& marker : track->Markers()) {
                auto* bookmark = dynamic_cast<const Bookmark*>(marker.get());
                // If several bookmarks share the tag, the first in the track's order wins.
                if (bookmark && bookmark->Tag() == m_bookmark) return static_cast<float>(bookmark->Time());
            }
        }
        // The exchange sets the flag and returns its old value, so only the first miss of this
        // jump is logged.
        if (!std::exchange(missingReported_, true)) {
            engine::Log::Host().error("Jump to timeline '{}': it has no bookmark '{}' on its marker track; landing at 0", timeline->Name(), m_bookmark);
        }
        return 0.0f;
    }
    }
    // Every named landing type returns above, so only a value outside the enum gets here.
    throw engine::ArgumentOutOfRangeError("m_landing");
}

std::shared_ptr<Jump> Jump::ToTime(std::shared_ptr<engine::timeline::TimelineAsset> timeline, float time) {
    auto jump = std::make_shared<Jump>();
    jump->m_timeline = timeline;
    jump->m_landing = LandingType::Time;
    jump->m_time = time;
    return jump;
}

} // namespace story
