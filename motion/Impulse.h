#pragma once

#include "engine/core/Math.h"

namespace motion {

// A linear and an angular push, summed over the forces of one update.
struct Impulse {
    engine::Vec2 Position{};
    float Rotation = 0;

    constexpr Impulse() = default;
    constexpr Impulse(engine::Vec2 position, float rotation) : Position(position), Rotation(rotation) {}
    // NOLINTNEXTLINE(google-explicit-constructor): a vector is a linear impulse.
    constexpr Impulse(engine::Vec2 position) : Position(position) {}
    // NOLINTNEXTLINE(google-explicit-constructor): a number is an angular impulse.
    constexpr Impulse(float rotation) : Rotation(rotation) {}

    constexpr Impulse operator+(Impulse o) const { return {Position + o.Position, Rotation + o.Rotation}; }
    constexpr Impulse operator*(float s) const { return {Position * s, Rotation * s}; }
};

} // namespace motion
