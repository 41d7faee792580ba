#include "engine/timeline/Track.h"

#include "engine/core/Errors.h"

#include <algorithm>

namespace engine::timeline {

Track::~Track() = default;

void Track::AddMarker(std::shared_ptr<Marker> marker) {
    if (!marker) throw std::invalid_argument("AddMarker needs a marker");
    if (auto owner = marker->track_.lock()) {
        // A marker knows its track, so adding one twice needs no search.
        if (owner.get() == this) return;
        owner->RemoveMarker(*marker);
    }
    marker->track_ = weak_from_this();
    // Loaders add markers in time order: those go to the end at once; an
    // earlier one goes after the last marker of its time, keeping the order added.
    const double time = marker->Time();
    if (markers_.empty() || !(time < markers_.back()->Time())) {
        markers_.push_back(std::move(marker));
        return;
    }
    auto at = std::upper_bound(markers_.begin(), markers_.end(), time, [](double t, const auto& m) { return t < m->Time(); });
    markers_.insert(at, std::move(marker));
}

void Track::AddMarkers(std::vector<std::shared_ptr<Marker>> markers) {
    const auto before = markers_.size();
    for (auto& marker : markers) {
        if (!marker) throw std::invalid_argument("AddMarker needs a marker");
        if (auto owner = marker->track_.lock()) {
            if (owner.get() == this) continue;
            owner->RemoveMarker(*marker);
        }
        marker->track_ = weak_from_this();
        markers_.push_back(std::move(marker));
    }
    if (markers_.size() != before) SortMarkers();
}

bool Track::RemoveMarker(const Marker& marker) {
    auto it = std::find_if(markers_.begin(), markers_.end(), [&](auto& m) { return m.get() == &marker; });
    if (it == markers_.end()) return false;
    (*it)->track_.reset();
    markers_.erase(it);
    return true;
}

void Track::SortMarkers() {
    std::stable_sort(markers_.begin(), markers_.end(), [](auto& a, auto& b) { return a->Time() < b->Time(); });
}

double Track::ContentEnd() const { return markers_.empty() ? 0.0 : markers_.back()->Time(); }

} // namespace engine::timeline
