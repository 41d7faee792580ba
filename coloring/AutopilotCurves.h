#pragma once

#include "engine/timeline/AnimationCurve.h"

namespace coloring {

// The curves of one flight style: time in seconds to the interpolation factor
// of the position and of the scale (for the Jump style, to the scale itself).
struct AutopilotCurves {
    engine::timeline::AnimationCurve m_position;
    engine::timeline::AnimationCurve m_scale;

    double GetDuration() const;
    float Position(double time) const;
    float Scale(double time) const;

    // An ease in and out from 0 to 1 over the given seconds, for both curves.
    static AutopilotCurves Eased(double seconds);
    // A jump: position eased over `seconds`, the scale keyed at 0, the middle and the end.
    static AutopilotCurves JumpCurves(double seconds);
};

} // namespace coloring
