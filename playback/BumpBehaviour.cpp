/*
 * Scales a camera offset and a rotation by one distance curve over the clip's normalised time.
 */
#include "playback/BumpBehaviour.h"

#include <cmath>
#include <numbers>

namespace story {

namespace {
// Equal ends give 0 instead of a division by zero, as happens with a peak time of 1.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : engine::Clamp01((v - a) / (b - a)); }
} // namespace

float BumpBehaviour::Distance(float t) const {
    const float p = m_bumpTime;
    if (t < p) {
        const float u = InverseLerp(0, p, t);
        // With the peak at 0.3, t = 0.15 gives u = 0.5 and a distance of 0.75.
        return 1 - (1 - u) * (1 - u);
    }
    const float v = InverseLerp(p, 1, t);
    // With the same peak, t = 0.65 gives v = 0.5 and a distance of 0.5.
    return 1 - (-(std::cos(std::numbers::pi_v<float> * v) - 1) / 2);
}

void BumpBehaviour::ProcessFrame(const engine::timeline::ClipFrame& frame) {
    // A clip without length counts as being at its end.
    const float t = frame.duration > 0 ? static_cast<float>(frame.localTime / frame.duration) : 1.0f;
    const float d = Distance(t);
    offset = m_bumpVector * d;
    rotation = d * m_bumpRotation;
    zoom = 1;
}

} // namespace story
