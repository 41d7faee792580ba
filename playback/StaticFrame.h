/*
 * Supplies a camera frame whose position, size and rotation are fixed at construction, so it holds
 * still for as long as it applies. The removal condition goes to the base class, which these
 * getters serve through its virtual interface.
 */
#pragma once

#include "playback/FramePlayableBehaviour.h"

namespace story {

// A frame at a fixed place.
class StaticFrame : public FramePlayableBehaviour {
public:
    StaticFrame(engine::Vec2 position, float size, float rotation, story::RemoveCondition condition)
        : FramePlayableBehaviour(condition), position(position), size(size), rotation(rotation) {}

    engine::Vec2 Position() const override { return position; }
    float Size() const override { return size; }
    float Rotation() const override { return rotation; }

private:
    engine::Vec2 position;
    float size;
    float rotation;
};

} // namespace story
