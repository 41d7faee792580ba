#pragma once

#include <functional>

namespace engine::tween {

// Easing curves: each maps progress 0..1 to eased progress (0 -> 0, 1 -> 1).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
};

// What a tween uses when none is set.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

using EaseFunction = std::function<float(float)>;

float Evaluate(Ease ease, float t);

} // namespace engine::tween
