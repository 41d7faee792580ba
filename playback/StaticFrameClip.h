/*
 * Describes a frame by plain values instead of a scene object, reusing the removal condition of
 * the dynamic clip.
 */
#pragma once

#include "engine/core/Math.h"
#include "playback/DynamicFrameClip.h"

namespace story {

// Frames a fixed place of the scene.
class StaticFrameClip : public DynamicFrameClip {
public:
    using DynamicFrameClip::DynamicFrameClip;
    // These are copied when a behaviour is created, so later changes do not reach frames already
    // made.
    engine::Vec2 m_position{};
    float m_size = 15;
    float m_rotation = 0;

    std::unique_ptr<engine::timeline::ClipBehaviour> CreateBehaviour(engine::timeline::TimelinePlayer& player,
                                                                     engine::Object* binding) const override;
};

} // namespace story
