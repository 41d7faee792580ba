#include "engine/timeline/Track.h"

#include "engine/core/Errors.h"

#include <algorithm>

namespace engine::timeline {

Track::~Track() = default;

void Track::AddMarker(std::shared_ptr<Marker> marker) {
    if (!marker) throw std::invalid_argument("AddMarker needs a marker");
    if (auto owner = marker->track_.lock(); owner && owner.get() != this) owner->RemoveMarker(*marker);
    if (std::find(markers_.begin(), markers_.end(), marker) != markers_.end()) return;
    marker->track_ = weak_from_this();
    markers_.push_back(std::move(marker));
    SortMarkers();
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
