#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace coloring {

// The clamping and smoothing maths of the coloring camera.
class PilotMath {
public:
    // Where the picture's pivot may go so that the picture keeps covering the
    // viewport: outer.size - inner.size, centred on inner's centre. Along an
    // axis where the picture is the smaller one, the picture may move inside
    // the viewport but not out of it.
    static engine::ui::Rect GetFreeMoveRect(const engine::ui::Rect& outer, const engine::ui::Rect& inner);
    static engine::Vec2 Clamp(engine::Vec2 p, const engine::ui::Rect& bounds);
    // Past a bound the overshoot grows with the square root of the pull.
    static float ElasticClamp(float value, float min, float max, float elasticity);
    static engine::Vec2 ElasticClamp(engine::Vec2 p, const engine::ui::Rect& bounds, float elasticity);
    // Critically damped spring towards the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
    static engine::Vec2 SmoothDamp(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity, float smoothTime, float deltaTime);
};

} // namespace coloring
