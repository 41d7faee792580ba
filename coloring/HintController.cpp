/*
 * Stores the current hint, passes its look to the display and starts the flight it asks for. A
 * countdown that runs out goes back through SetHint to the default.
 */
#include "coloring/HintController.h"

#include "coloring/IAutopilot.h"
#include "coloring/ProgressTracker.h"
#include "painting/Blob.h"

namespace coloring {

HintController::HintController(engine::Ref<IHintDisplay> display_, engine::Ref<IAutopilot> autopilot_, const ProgressTracker& tracker)
    : display(std::move(display_)), autopilot(std::move(autopilot_)), progressTracker(&tracker) {}

void HintController::SetHint(HintRequest next) {
    if (next.GroupsCount <= 0) next = HintRequest::Default;
    request = next;
    if (auto* d = display.Get()) d->SetStyleFrom(request);
    if (request.Autopilot != AutopilotType::None) {
        // No flight starts when the tracker finds no unfinished region in the current group.
        if (const auto* blob = progressTracker->GetFirstNotCompletedBlob(currentGroup)) {
            if (auto* pilot = autopilot.Get()) pilot->AutoPilotTo(blob->CenterPosition(), HINT_SCALE, request.AutopilotStyle, nullptr);
        }
    }
    HintChanged.Raise();
}

// A hint of 3 groups counts 2, 1, 0 and gives way to the default on the third completion.
void HintController::OnGroupCompleted(int) {
    request.GroupsCount -= 1;
    if (request.GroupsCount <= 0) SetHint(HintRequest::Default);
}

} // namespace coloring
