#pragma once

#include "playback/FramerBehaviour.h"
#include "playback/IEffectSource.h"

namespace story {

// An effect from a clip: layered over the camera while its clip plays.
class EffectPlayableBehaviour : public FramerBehaviour, public IEffectSource {
public:
    ~EffectPlayableBehaviour() override;

    engine::Vec2 Offset() const override { return offset; }
    float Zoom() const override { return zoom; }
    float Rotation() const override { return rotation; }

    void OnClipStart(const engine::timeline::ClipFrame& frame) override;
    void OnClipStop(const engine::timeline::ClipFrame& frame) override;

protected:
    engine::Vec2 offset{};
    float zoom = 1;
    float rotation = 0;
};

} // namespace story
