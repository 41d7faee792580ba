#include "progress/ApplicationManager.h"

#include "engine/core/Engine.h"

namespace app {

namespace {
engine::Subscription& FocusSubscription() {
    static engine::Subscription subscription;
    return subscription;
}
} // namespace

void ApplicationManager::GameSpeed(float value) {
    TimeScale = value;
    engine::Engine::Current().SetTimeScale(TimeScale);
}

void ApplicationManager::Init() {
    auto& engine = engine::Engine::Current();
    FocusSubscription() = engine.FocusChanged.Subscribe(&ApplicationManager::OnFocusChanged);
    engine.SetTargetFrameRate(60);
    engine.SetTimeScale(TimeScale);
}

void ApplicationManager::OnFocusChanged(bool active) { engine::Engine::Current().SetTimeScale(active ? TimeScale : 0.0f); }

} // namespace app
