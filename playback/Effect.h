#pragma once

#include "engine/core/Math.h"

namespace story {

class IEffectSource;

// What is layered over the framed camera for one frame: an offset, a zoom
// (above 1 enlarges the picture) and a roll in degrees.
struct Effect {
    engine::Vec2 offset{};
    float zoom = 1;
    float rotation = 0;

    static constexpr Effect None() { return {}; }
    static Effect From(const IEffectSource& source);

    constexpr Effect operator+(const Effect& o) const { return {offset + o.offset, zoom * o.zoom, rotation + o.rotation}; }
};

} // namespace story
