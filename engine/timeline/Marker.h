#pragma once

#include "engine/timeline/INotification.h"

#include <memory>

namespace engine::timeline {

class TimelineAsset;
class Track;

// A point in time on a track. The player delivers a marker to its receivers
// each time playback moves across it. The game derives its own marker types.
class Marker : public INotification {
public:
    Marker() = default;
    Marker(const Marker&) = delete;
    Marker& operator=(const Marker&) = delete;
    ~Marker() override;

    double Time() const { return time_; }
    // Keeps the owning track in time order.
    void SetTime(double seconds);

    // The track the marker sits on and the timeline that owns that track; empty
    // when the marker was never added or its owner is gone.
    std::shared_ptr<Track> ParentTrack() const { return track_.lock(); }
    std::shared_ptr<TimelineAsset> ParentTimeline() const;

private:
    friend class Track;
    double time_ = 0;
    std::weak_ptr<Track> track_;
};

} // namespace engine::timeline
