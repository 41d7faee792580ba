#pragma once

#include "engine/core/Math.h"

namespace engine::render {
class Camera2D;
}

namespace story {

class IFrameSource;

// Where the story camera should look: position, orthographic half-height,
// roll in degrees, and how much this frame counts.
struct Frame {
    engine::Vec2 position{};
    float size = 0;
    float rotation = 0;
    float weight = 0;

    static constexpr Frame None() { return {}; }
    static Frame From(const IFrameSource& source);
    static Frame From(const engine::render::Camera2D& camera);

    constexpr Frame operator+(const Frame& o) const { return {position + o.position, size + o.size, rotation + o.rotation, weight + o.weight}; }
    constexpr Frame operator*(float w) const { return {position * w, size * w, rotation * w, weight * w}; }

    // Missing weight is made up from `other`.
    Frame FillWith(const Frame& other) const;
    // Scaled back to a weight of 1.
    Frame Normalized() const;
};

} // namespace story
