#pragma once

#include "engine/timeline/Clip.h"
#include "playback/BumpBehaviour.h"

namespace story {

// A bump of the camera; it lasts 0.2 s and does not blend.
class BumpClip : public engine::timeline::Clip {
public:
    static constexpr double DURATION = 0.2;
    explicit BumpClip(double start) : Clip(start, DURATION) {}

    BumpBehaviour m_template;

    std::unique_ptr<engine::timeline::ClipBehaviour> CreateBehaviour(engine::timeline::TimelinePlayer& player,
                                                                     engine::Object* binding) const override;
};

} // namespace story
