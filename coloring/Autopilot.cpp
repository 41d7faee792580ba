/*
 * Moves a Pilot's target position and scale from where they stood at take-off to a clamped
 * destination. Fly stores both ends and a copy of the style's curves, and Step blends between them
 * by the time flown. A style has to be given to Register before it can be flown.
 */
#include "coloring/Autopilot.h"

#include "coloring/Pilot.h"
#include "engine/core/Errors.h"

namespace coloring {

Autopilot::Autopilot(Pilot& pilot_) : pilot(&pilot_) {}

void Autopilot::Fly(engine::Vec2 position, float scale, AutopilotStyle style_, std::function<void()> callback_) {
    auto it = curvesMap.find(style_);
    if (it == curvesMap.end()) throw engine::KeyNotFoundError("AutopilotStyle " + std::to_string(static_cast<int>(style_)));
    style = style_;
    curves = it->second;
    // The scale is clamped first, because the position is converted and clamped for that scale.
    t = pilot->ClampScale(scale);
    q = pilot->ClampPosition(pilot->NormalToLocal(position, t), t);
    p0 = pilot->TargetPosition;
    s0 = pilot->TargetScale;
    if (style == AutopilotStyle::Jump) {
        // Start, a zoom-out halfway between the mean scale and 1, target.
        auto keys = curves.m_scale.Keys();
        if (keys.size() >= 3) {
            keys[0].value = s0;
            // From scale 1 to 3 the mean is 2, so the middle key becomes 1.5.
            keys[1].value = ((s0 + t) / 2 + 1) / 2;
            keys[2].value = t;
            engine::timeline::AnimationCurve rewritten;
            for (const auto& k : keys) rewritten.AddKey(k.time, k.value, k.interpolation);
            curves.m_scale = std::move(rewritten);
        }
    }
    callback = std::move(callback_);
    flying = true;
    started = false;
}

bool Autopilot::Step(double now) {
    if (!flying) return false;
    if (!started) {
        started = true;
        duration = curves.GetDuration();
        begin = now;
        return true;
    }
    const double tau = now - begin;
    pilot->TargetPosition = p0 + (q - p0) * curves.Position(tau);
    pilot->TargetScale = style == AutopilotStyle::Jump ? curves.Scale(tau) : s0 + (t - s0) * curves.Scale(tau);
    if (tau < duration) return true;
    flying = false;
    // Moved out before the call, so that a Fly inside the callback can store its own without it
    // being cleared here.
    auto done = std::move(callback);
    callback = nullptr;
    if (done) done();
    // The callback may have started the next flight.
    return flying;
}

void Autopilot::Stop() {
    flying = false;
    callback = nullptr;
}

} // namespace coloring
