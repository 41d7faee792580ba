#pragma once

#include "engine/core/Math.h"
#include "engine/timeline/Clip.h"
#include "playback/EffectPlayableBehaviour.h"

namespace story {

// Shifts, zooms and rolls the framed camera, blended in and out by the clip's weight.
class OffsetClip : public engine::timeline::Clip {
public:
    using Clip::Clip;

    class OffsetBehaviour : public EffectPlayableBehaviour {
    public:
        engine::Vec2 m_offset{};
        float m_zoom = 1;
        float m_rotation = 0;

        void ProcessFrame(const engine::timeline::ClipFrame& frame) override;
    };

    // The clip's values (a template copied into every play).
    OffsetBehaviour m_template;

    std::unique_ptr<engine::timeline::ClipBehaviour> CreateBehaviour(engine::timeline::TimelinePlayer& player,
                                                                     engine::Object* binding) const override;
};

} // namespace story
