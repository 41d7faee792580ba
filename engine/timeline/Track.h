#pragma once

#include "engine/timeline/Marker.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::timeline {

class TimelineAsset;

// A row of a timeline. Every track may carry markers; subclasses add what the
// track drives (keyed properties, skeletal animations, clips). Tracks are made
// by TimelineAsset::AddTrack and shared with the asset.
class Track : public std::enable_shared_from_this<Track> {
public:
    explicit Track(std::string name) : name_(std::move(name)) {}
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;
    virtual ~Track();

    const std::string& Name() const { return name_; }
    std::shared_ptr<TimelineAsset> Timeline() const { return timeline_.lock(); }

    // A muted track is neither evaluated nor does it fire its markers.
    bool Muted() const { return muted_; }
    void SetMuted(bool muted) { muted_ = muted; }

    // Adds a marker at a time; markers stay sorted by time, equal times in the order added.
    template <class T, class... Args>
    std::shared_ptr<T> AddMarker(double time, Args&&... args) {
        auto marker = std::make_shared<T>(std::forward<Args>(args)...);
        marker->time_ = time;
        AddMarker(marker);
        return marker;
    }
    void AddMarker(std::shared_ptr<Marker> marker);
    // Adds many at once, sorted once: a loader's markers in any order.
    void AddMarkers(std::vector<std::shared_ptr<Marker>> markers);
    bool RemoveMarker(const Marker& marker);
    const std::vector<std::shared_ptr<Marker>>& Markers() const { return markers_; }

    // The time at which the track's content ends (its last marker, clip or key).
    virtual double ContentEnd() const;

private:
    friend class Marker;
    friend class TimelineAsset;
    void SortMarkers();

    std::string name_;
    bool muted_ = false;
    std::weak_ptr<TimelineAsset> timeline_;
    std::vector<std::shared_ptr<Marker>> markers_;
};

} // namespace engine::timeline
