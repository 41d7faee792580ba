#include "engine/skeleton/TrackEntry.h"

#include "engine/skeleton/Animation.h"

#include <cmath>

namespace engine::skeleton {

void TrackEntry::SetTrackTime(float seconds) {
    trackTime_ = seconds;
    // Events before the new time count as passed, so a jump raises none of them.
    lastEventTime_ = seconds <= 0 ? -1 : AnimationTime();
    completions_ = Duration() > 0 && seconds >= Duration() ? 1 : 0;
}

float TrackEntry::Duration() const { return animation_ ? animation_->Duration() : 0.0f; }

float TrackEntry::AnimationTime() const {
    const float t = trackTime_ < 0 ? 0 : trackTime_;
    const float duration = Duration();
    if (duration <= 0) return 0;
    if (loop_) return std::fmod(t, duration);
    return t < duration ? t : duration;
}

} // namespace engine::skeleton
