/*
 * Derives the engine's time scale from the chosen speed, the focus and the count of held pauses.
 * Apply gives the speed only when focused with no pause held, and 0 otherwise.
 */
#include "progress/ApplicationManager.h"

#include "engine/core/Engine.h"

namespace app {

void ApplicationManager::GameSpeed(float value) {
    TimeScale = value;
    Apply(true);
}

void ApplicationManager::HoldPause() {
    ++pauses_;
    engine_.SetTimeScale(0.0f);
}

void ApplicationManager::ReleasePause() {
    // An extra release is ignored, so the count cannot go negative.
    if (pauses_ == 0) return;
    // After two holds, the first release leaves the count at 1 and the game still.
    if (--pauses_ == 0) Apply(engine_.HasFocus());
}

void ApplicationManager::Init() {
    // The subscription is this object's own, so the handler never outlives it.
    focus_ = engine_.FocusChanged.Subscribe([this](bool active) { OnFocusChanged(active); });
    engine_.SetTargetFrameRate(60);
    Apply(true);
}

void ApplicationManager::OnFocusChanged(bool active) { Apply(active); }

void ApplicationManager::Apply(bool focused) { engine_.SetTimeScale(focused && pauses_ == 0 ? TimeScale : 0.0f); }

} // namespace app
