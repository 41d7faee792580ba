#pragma once

#include "coloring/AutopilotStyle.h"
#include "engine/core/Math.h"

#include <functional>

namespace coloring {

// A camera that can fly by itself to a point of the page.
class IAutopilot {
public:
    virtual ~IAutopilot() = default;
    virtual bool IsOnAutopilot() const = 0;
    // Flies to a normalized page point at a scale (clamped to the camera's
    // limits), replacing any running flight; calls back once on arrival.
    virtual void AutoPilotTo(engine::Vec2 position, float scale, AutopilotStyle style, std::function<void()> callback) = 0;
    // Drops the running flight without its callback.
    virtual void StopAutopilot() = 0;
};

} // namespace coloring
