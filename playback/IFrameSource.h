#pragma once

#include "engine/core/Math.h"
#include "playback/RemoveCondition.h"

namespace story {

// Something that tells the framer where to look.
class IFrameSource {
public:
    virtual ~IFrameSource() = default;
    virtual engine::Vec2 Position() const = 0;
    virtual float Size() const = 0;
    virtual float Rotation() const = 0;
    virtual float Weight() const = 0;
    virtual story::RemoveCondition GetRemoveCondition() const = 0;
};

} // namespace story
