#pragma once

#include "engine/core/Math.h"
#include "playback/EffectPlayableBehaviour.h"

namespace story {

// A short knock of the camera: out to the bump vector by its peak time
// (easing out), then back to rest by the end (easing in and out).
class BumpBehaviour : public EffectPlayableBehaviour {
public:
    // Normalised time of the peak, 0..1.
    float m_bumpTime = 0.3f;
    engine::Vec2 m_bumpVector{};
    float m_bumpRotation = 0;

    // How far out the bump is at normalised time t, 0..1.
    float Distance(float t) const;

    void ProcessFrame(const engine::timeline::ClipFrame& frame) override;
};

} // namespace story
