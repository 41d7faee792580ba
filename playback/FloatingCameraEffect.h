#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "playback/IEffectSource.h"

namespace story {

class Framer;

// Lets the camera float gently: an offset that swings as a sine of game time,
// layered over the framing while the component is enabled.
class FloatingCameraEffect : public engine::Component, public IEffectSource {
public:
    engine::Ref<Framer> m_framer;
    engine::Vec2 m_amplitude{0, 1};
    float m_period = 1;
    // A phase, in radians.
    float m_offset = 0;

    engine::Vec2 Offset() const override { return offset; }
    float Zoom() const override { return 1; }
    float Rotation() const override { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Vec2 offset{};
    bool reported = false;
};

} // namespace story
