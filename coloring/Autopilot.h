#pragma once

#include "coloring/AutopilotCurves.h"
#include "coloring/AutopilotStyle.h"
#include "engine/core/Math.h"

#include <functional>
#include <map>

namespace coloring {

class Pilot;

// Curve-driven camera flights. The first step of a flight records its start
// and draws nothing; each later step applies the curves at the time flown so
// far and, once the flight's duration is reached, calls back and ends.
class Autopilot {
public:
    explicit Autopilot(Pilot& pilot);

    void Register(AutopilotStyle style, AutopilotCurves curves) { curvesMap[style] = std::move(curves); }
    void Fly(engine::Vec2 position, float scale, AutopilotStyle style, std::function<void()> callback);
    // One step at game time `now` (seconds); false once the flight is over.
    bool Step(double now);
    void Stop();
    bool IsOnAutopilot() const { return flying; }

private:
    Pilot* pilot;
    std::map<AutopilotStyle, AutopilotCurves> curvesMap;
    bool flying = false;
    bool started = false;
    AutopilotStyle style = AutopilotStyle::Intro;
    AutopilotCurves curves;
    engine::Vec2 p0{}, q{};
    float s0 = 1, t = 1;
    double begin = 0, duration = 0;
    std::function<void()> callback;
};

} // namespace coloring
