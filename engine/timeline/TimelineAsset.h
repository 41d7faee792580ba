#pragma once

#include "engine/timeline/Track.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::timeline {

class MarkerTrack;

// A named timeline: a duration and tracks. Shared between the players that
// play it and the markers that name it (a jump's target).
class TimelineAsset : public std::enable_shared_from_this<TimelineAsset> {
public:
    // A negative duration means "up to the end of the content".
    static std::shared_ptr<TimelineAsset> Create(std::string name, double duration = -1);

    TimelineAsset(const TimelineAsset&) = delete;
    TimelineAsset& operator=(const TimelineAsset&) = delete;
    ~TimelineAsset();

    const std::string& Name() const { return name_; }
    double Duration() const;
    void SetDuration(double seconds) { duration_ = seconds; }

    template <class T, class... Args>
    std::shared_ptr<T> AddTrack(Args&&... args) {
        auto track = std::make_shared<T>(std::forward<Args>(args)...);
        Adopt(track);
        return track;
    }
    const std::vector<std::shared_ptr<Track>>& Tracks() const { return tracks_; }
    Track* FindTrack(std::string_view name) const;
    int IndexOf(const Track& track) const;
    // The first marker track, or null.
    MarkerTrack* GetMarkerTrack() const;

private:
    struct Key {};

public:
    TimelineAsset(Key, std::string name, double duration) : name_(std::move(name)), duration_(duration) {}

private:
    void Adopt(std::shared_ptr<Track> track);

    std::string name_;
    double duration_;
    std::vector<std::shared_ptr<Track>> tracks_;
};

} // namespace engine::timeline
