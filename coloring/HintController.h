#pragma once

#include "coloring/HintRequest.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace coloring {

class IAutopilot;
class ProgressTracker;

// Holds the hint of the page being coloured and applies it: the highlight's
// look and, for hints that fly, a flight to the selected number's next region.
class HintController {
public:
    HintController(engine::Ref<IHintDisplay> display, engine::Ref<IAutopilot> autopilot, const ProgressTracker& progressTracker);

    engine::Event<> HintChanged;

    void SetHint(HintRequest request);
    void OnGroupCompleted(int group);
    void OnGroupStarted(int group) { currentGroup = group; }
    const HintRequest& CurrentHint() const { return request; }

    // The scale a hint flies to (clamped to the camera's limits).
    static constexpr float HINT_SCALE = 2.0f;

private:
    engine::Ref<IHintDisplay> display;
    engine::Ref<IAutopilot> autopilot;
    const ProgressTracker* progressTracker;
    int currentGroup = -1;
    HintRequest request = HintRequest::Default;
};

} // namespace coloring
