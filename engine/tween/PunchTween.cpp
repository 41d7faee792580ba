/*
 * Precomputes a list of offsets at construction and then walks through it as progress runs from 0
 * to 1. Startup reads the value to swing around, and Apply writes that origin plus a blend of two
 * neighbouring offsets. Each swing takes an equal share of the progress.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

PunchTween::PunchTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, double duration_,
                       int vibrato, float elasticity)
    : getter_(std::move(getter)), setter_(std::move(setter)) {
    duration = duration_;
    ease = Ease::Linear;
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    // With vibrato 10, 0.5 seconds and elasticity 0.5, count is 5 and the offsets are 1, -0.4,
    // 0.6, -0.2 and 0 times the punch.
    const int count = std::max(2, static_cast<int>(static_cast<double>(vibrato) * duration_));
    for (int i = 0; i < count - 1; ++i) {
        // The swing shrinks linearly; backward swings are scaled by the elasticity.
        const float strength = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        const float side = i % 2 == 0 ? 1.0f : -elasticity;
        swings_.push_back(punch * (strength * side));
    }
    swings_.push_back(Vec3::Zero());
}

void PunchTween::Startup() { origin_ = getter_(); }

void PunchTween::Apply(float eased, int) {
    const float n = static_cast<float>(swings_.size());
    const float at = std::clamp(eased, 0.0f, 1.0f) * n;
    // At progress 1, `at` equals the swing count; the cap keeps the index on the last swing, whose
    // end is the origin.
    const int index = std::min(static_cast<int>(at), static_cast<int>(swings_.size()) - 1);
    const float within = at - static_cast<float>(index);
    const Vec3 from = index == 0 ? Vec3::Zero() : swings_[static_cast<std::size_t>(index - 1)];
    const Vec3 to = swings_[static_cast<std::size_t>(index)];
    // Each swing eases in and out, like a spring turning round.
    const float s = Evaluate(Ease::InOutSine, within);
    setter_(origin_ + from + (to - from) * s);
}

} // namespace engine::tween
