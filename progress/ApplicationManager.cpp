#include "progress/ApplicationManager.h"

#include "engine/core/Engine.h"

namespace app {

void ApplicationManager::GameSpeed(float value) {
    TimeScale = value;
    engine_.SetTimeScale(TimeScale);
}

void ApplicationManager::Init() {
    // The subscription is this object's own, so the handler never outlives it.
    focus_ = engine_.FocusChanged.Subscribe([this](bool active) { OnFocusChanged(active); });
    engine_.SetTargetFrameRate(60);
    engine_.SetTimeScale(TimeScale);
}

void ApplicationManager::OnFocusChanged(bool active) { engine_.SetTimeScale(active ? TimeScale : 0.0f); }

} // namespace app
