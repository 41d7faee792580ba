#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace engine::skeleton {

class Animation;
struct EventData;

// One animation played on one track of an animation state. Entries are
// shared: a handle stays usable after the entry has ended.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    TrackEntry(const Animation* animation, int track, bool loop) : animation_(animation), track_(track), loop_(loop) {}
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    // Null for the empty animation.
    const Animation* GetAnimation() const { return animation_; }
    bool IsEmptyAnimation() const { return animation_ == nullptr; }
    int TrackIndex() const { return track_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Seconds since the entry started (negative while a queued entry waits).
    float TrackTime() const { return trackTime_; }
    void SetTrackTime(float seconds);
    // The time within the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    float Duration() const;

    // Seconds of the previous entry's track time after which a queued entry starts.
    float Delay() const { return delay_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // The cross-fade from the entry this one replaced; 0 cuts at once.
    float MixDuration() const { return mixDuration_; }
    void SetMixDuration(float seconds) { mixDuration_ = seconds < 0 ? 0 : seconds; }
    float MixTime() const { return mixTime_; }
    const std::shared_ptr<TrackEntry>& MixingFrom() const { return mixingFrom_; }
    // The cross-fade used when this entry is replaced, in place of the new
    // entry's own (0 makes the next change cut); negative: none set.
    float MixOutDuration() const { return mixOut_; }
    void SetMixOutDuration(float seconds) { mixOut_ = seconds; }

    // The animation reached its end at least once (every lap when looping raises Completed).
    bool IsComplete() const { return completions_ > 0; }
    bool HasEnded() const { return ended_; }

    Event<TrackEntry&> Started;
    Event<TrackEntry&> Completed;
    Event<TrackEntry&> Ended;
    Event<TrackEntry&, const EventData&> EventRaised;

private:
    friend class AnimationState;
    const Animation* animation_;
    int track_;
    bool loop_;
    float trackTime_ = 0;
    float lastEventTime_ = -1;
    float delay_ = 0;
    float timeScale_ = 1;
    float mixDuration_ = 0;
    float mixTime_ = 0;
    float mixOut_ = -1;
    int completions_ = 0;
    bool ended_ = false;
    bool started_ = false;
    std::shared_ptr<TrackEntry> mixingFrom_;
};

} // namespace engine::skeleton
