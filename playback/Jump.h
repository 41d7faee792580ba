#pragma once

#include "engine/timeline/INotification.h"

#include <memory>
#include <string>

namespace engine::timeline {
class TimelineAsset;
}

namespace story {

// Where playback goes next: a timeline and a landing point in it.
class Jump : public engine::timeline::INotification {
public:
    static constexpr const char* IDENTITY = "Jump";

    enum class LandingType : std::int32_t { Start = 0, Time = 1, Bookmark = 2 };

    // Weak, since timelines hold the markers that jump between them; the level keeps its timelines.
    std::weak_ptr<engine::timeline::TimelineAsset> m_timeline;
    LandingType m_landing = LandingType::Start;
    float m_time = 0;
    std::string m_bookmark;

    std::shared_ptr<engine::timeline::TimelineAsset> Timeline() const { return m_timeline.lock(); }
    LandingType Landing() const { return m_landing; }
    bool CanJump() const { return !m_timeline.expired(); }
    // The landing time in the target timeline; a bookmark the timeline lacks lands
    // at 0, reported once on the host log.
    float GetTime() const;

    static std::shared_ptr<Jump> ToTime(std::shared_ptr<engine::timeline::TimelineAsset> timeline, float time);

private:
    mutable bool missingReported_ = false;
};

} // namespace story
