/*
 * Owns the tracks in the order added; lookups by name, address or type scan that order, and the
 * first match wins.
 */
#include "engine/timeline/TimelineAsset.h"

#include "engine/timeline/MarkerTrack.h"

#include <algorithm>

namespace engine::timeline {

std::shared_ptr<TimelineAsset> TimelineAsset::Create(std::string name, double duration) {
    // make_shared needs a public constructor; the private Key keeps outside code from naming its
    // first argument.
    return std::make_shared<TimelineAsset>(Key{}, std::move(name), duration);
}

TimelineAsset::~TimelineAsset() = default;

double TimelineAsset::Duration() const {
    if (duration_ >= 0) return duration_;
    double end = 0;
    // With duration_ at -1 and tracks ending at 3 and 5, the result is 5.
    for (auto& track : tracks_) end = std::max(end, track->ContentEnd());
    return end;
}

void TimelineAsset::Adopt(std::shared_ptr<Track> track) {
    // Weak, because the asset already owns the track and a strong link back would keep both alive.
    track->timeline_ = weak_from_this();
    tracks_.push_back(std::move(track));
}

Track* TimelineAsset::FindTrack(std::string_view name) const {
    for (auto& track : tracks_) {
        if (track->Name() == name) return track.get();
    }
    return nullptr;
}

int TimelineAsset::IndexOf(const Track& track) const {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        if (tracks_[i].get() == &track) return static_cast<int>(i);
    }
    return -1;
}

MarkerTrack* TimelineAsset::GetMarkerTrack() const {
    for (auto& track : tracks_) {
        if (auto* markers = dynamic_cast<MarkerTrack*>(track.get())) return markers;
    }
    return nullptr;
}

} // namespace engine::timeline
