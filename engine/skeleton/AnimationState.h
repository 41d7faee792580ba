#pragma once

#include "engine/core/Event.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::skeleton {

class Animation;
class Skeleton;
class SkeletonData;
class TrackEntry;
struct EventData;

// Plays animations on numbered tracks. Each track plays one entry at a time,
// cross-fading from the entry it replaced over the new entry's mix duration
// (by default the skeleton data's mix for that pair); more entries can be
// queued behind it. Higher tracks are applied over lower ones. Notifications
// (start, completion, end, events) are raised after the update or the call
// that caused them, never in the middle of one, so handlers may change the
// tracks.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    ~AnimationState();

    // Plays an animation at once, dropping what was queued on the track.
    // Fails with an argument error when the data has no animation of that name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues an animation after the last entry of the track. With a delay of 0
    // or less it starts when the previous entry's animation completes (plus the
    // delay); otherwise `delay` seconds after the previous entry started.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    // Fades the track out to the pose below it over `mix` seconds, then clears it.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mix);
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mix, float delay);
    void ClearTrack(int track);
    void ClearTracks();

    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Advances the tracks by `delta` seconds (times the time scales).
    void Update(float delta);
    // Poses the skeleton's bones and slots for the current track times.
    void Apply(Skeleton& skeleton);

    Event<TrackEntry&> Started;
    Event<TrackEntry&> Completed;
    Event<TrackEntry&> Ended;
    Event<TrackEntry&, const EventData&> EventRaised;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    Track& TrackAt(int track);
    const Animation* Find(const std::string& name) const;
    std::shared_ptr<TrackEntry> Make(int track, const Animation* animation, bool loop, const Animation* previous);
    void SetCurrent(Track& track, std::shared_ptr<TrackEntry> entry);
    void Advance(TrackEntry& entry, float delta);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void Queue(std::function<void()> notification);
    void Drain();
    // Puts an entry in the queue behind `last`, starting after the delay.
    void Enqueue(Track& t, const TrackEntry& last, const std::shared_ptr<TrackEntry>& entry, float delay);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1;
    std::vector<std::function<void()>> pending_;
    bool draining_ = false;
};

} // namespace engine::skeleton
