/*
 * Evaluates and builds the pairs of curves that a camera flight follows. Position and Scale share
 * one evaluator, and the two factories lay down smooth keys from 0 to the given seconds.
 */
#include "coloring/AutopilotCurves.h"

#include <algorithm>

namespace coloring {

namespace {
float Evaluate(const engine::timeline::AnimationCurve& curve, double time) {
    // A missing curve gives factor 1, which puts a blended value at its target at once.
    if (curve.Empty()) return 1.0f;
    return std::get<float>(curve.Evaluate(time));
}
} // namespace

// The longer curve decides, so neither is cut off before its last key.
double AutopilotCurves::GetDuration() const {
    return std::max(m_position.EndTime(), m_scale.EndTime());
}

float AutopilotCurves::Position(double time) const { return Evaluate(m_position, time); }
float AutopilotCurves::Scale(double time) const { return Evaluate(m_scale, time); }

AutopilotCurves AutopilotCurves::Eased(double seconds) {
    using engine::timeline::Interpolation;
    AutopilotCurves curves;
    curves.m_position.AddKey(0, 0.0f, Interpolation::Smooth);
    curves.m_position.AddKey(seconds, 1.0f, Interpolation::Smooth);
    curves.m_scale.AddKey(0, 0.0f, Interpolation::Smooth);
    curves.m_scale.AddKey(seconds, 1.0f, Interpolation::Smooth);
    return curves;
}

AutopilotCurves AutopilotCurves::JumpCurves(double seconds) {
    using engine::timeline::Interpolation;
    AutopilotCurves curves;
    curves.m_position.AddKey(0, 0.0f, Interpolation::Smooth);
    curves.m_position.AddKey(seconds, 1.0f, Interpolation::Smooth);
    // The values are rewritten for every jump: start, the zoom-out in mid-air, target.
    curves.m_scale.AddKey(0, 1.0f, Interpolation::Smooth);
    // Autopilot::Fly rewrites the scale only when there are at least three keys, so this middle
    // one is required.
    curves.m_scale.AddKey(seconds / 2, 1.0f, Interpolation::Smooth);
    curves.m_scale.AddKey(seconds, 1.0f, Interpolation::Smooth);
    return curves;
}

} // namespace coloring
