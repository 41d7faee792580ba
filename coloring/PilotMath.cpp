/*
 * Stateless maths for the camera's limits and smoothing. GetFreeMoveRect gives the area the
 * picture's centre may move in, the clamps hold a value to such limits firmly or with some give,
 * and SmoothDamp eases towards a target.
 */
#include "coloring/PilotMath.h"

#include <algorithm>
#include <cmath>

namespace coloring {

engine::ui::Rect PilotMath::GetFreeMoveRect(const engine::ui::Rect& outer, const engine::ui::Rect& inner) {
    // The absolute difference serves both cases: a larger picture keeps covering the viewport, a
    // smaller one stays inside it. Equal sizes leave only the centre.
    const float w = std::abs(outer.width - inner.width), h = std::abs(outer.height - inner.height);
    const auto c = inner.Center();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

engine::Vec2 PilotMath::Clamp(engine::Vec2 p, const engine::ui::Rect& bounds) {
    return {std::clamp(p.x, bounds.x, bounds.x + bounds.width), std::clamp(p.y, bounds.y, bounds.y + bounds.height)};
}

float PilotMath::ElasticClamp(float value, float min, float max, float elasticity) {
    if (value >= min && value <= max) return value;
    const float c = std::clamp(value, min, max);
    const float over = value - c;
    // The excess is replaced by a square root and keeps its sign: 14 against a maximum of 10 with
    // elasticity 1 gives 10 + 2 = 12.
    return c + std::copysign(std::sqrt(std::abs(over) * elasticity), over);
}

engine::Vec2 PilotMath::ElasticClamp(engine::Vec2 p, const engine::ui::Rect& bounds, float elasticity) {
    const auto min = bounds.Min(), max = bounds.Max();
    if (p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y) return p;
    return {ElasticClamp(p.x, min.x, max.x, elasticity), ElasticClamp(p.y, min.y, max.y, elasticity)};
}

// The caller must keep velocity between calls. From 0 towards 10 at rest, with smoothTime 0.2 and
// deltaTime 0.02, the result is about 0.17 and the velocity about 16.4.
float PilotMath::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        // Output equals target here, so the velocity becomes zero; the check avoids 0 / 0 when no
        // time has passed.
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

engine::Vec2 PilotMath::SmoothDamp(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime), SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime)};
}

} // namespace coloring
