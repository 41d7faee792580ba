#pragma once

#include "engine/core/Math.h"

namespace story {

// Something layered over the framed camera for a frame.
class IEffectSource {
public:
    virtual ~IEffectSource() = default;
    virtual engine::Vec2 Offset() const = 0;
    virtual float Zoom() const = 0;
    virtual float Rotation() const = 0;
};

} // namespace story
