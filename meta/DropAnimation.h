#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace meta {

class StarSprite;
class StarTrail;

// A collected star jumps up, falls to the ground and bounces a few times
// before it flies to the counter.
class DropAnimation : public engine::Component {
public:
    int m_jumpCount = 3;
    engine::Vec3 m_jumpVector{0, 1, 0};
    float m_bounciness = 0.75f;
    float m_gravity = 9.8f;
    float m_groundLevel = -2.7f;
    float m_foregroundDelay = 0.0f;
    float m_scaleTime = 0.2f;

    const engine::Vec3& JumpVector() const { return m_jumpVector; }
    // Plays once; calls back after the last bounce. Later calls are ignored.
    void Animate(std::function<void()> callback);
    bool IsAnimating() const { return animationRoutine.IsRunning(); }

protected:
    void Awake() override;

private:
    engine::Routine Drop(std::function<void()> callback);
    engine::Routine Foreground();

    engine::RoutineHandle animationRoutine;
    bool started = false;
    engine::Ref<StarSprite> spriteRenderer;
    engine::Ref<StarTrail> trailRenderer;
};

} // namespace meta
