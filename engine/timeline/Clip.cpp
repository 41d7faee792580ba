/*
 * Guards a clip's timing values against negatives and computes its blend weight from the two
 * eases.
 */
#include "engine/timeline/Clip.h"

#include "engine/core/Errors.h"
#include "engine/timeline/ClipBehaviour.h"

#include <algorithm>

namespace engine::timeline {

Clip::Clip(double start, double duration) : start_(start), duration_(0) { SetDuration(duration); }

Clip::~Clip() = default;

void Clip::SetDuration(double seconds) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0)) throw ArgumentOutOfRangeError("duration", "A clip's duration must be 0 or more");
    duration_ = seconds;
}

void Clip::SetEaseIn(double seconds) {
    if (!(seconds >= 0)) throw ArgumentOutOfRangeError("easeIn");
    easeIn_ = seconds;
}

void Clip::SetEaseOut(double seconds) {
    if (!(seconds >= 0)) throw ArgumentOutOfRangeError("easeOut");
    easeOut_ = seconds;
}

float Clip::WeightAt(double localTime) const {
    double w = 1;
    if (easeIn_ > 0 && localTime < easeIn_) w = std::max(0.0, localTime / easeIn_);
    // The smaller ramp wins where the eases overlap. With duration 2 and ease-out 0.5, a local
    // time of 1.75 gives 0.25 / 0.5 = 0.5.
    if (easeOut_ > 0 && localTime > duration_ - easeOut_) w = std::min(w, std::max(0.0, (duration_ - localTime) / easeOut_));
    return static_cast<float>(w);
}

} // namespace engine::timeline
