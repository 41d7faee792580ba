#pragma once

#include "engine/core/Event.h"

namespace engine {
class Engine;
}

namespace app {

// Game speed, pause while the application is in the background, and the frame
// rate of one game's engine. The engine calls Init once at start-up.
class ApplicationManager {
public:
    explicit ApplicationManager(engine::Engine& engine) : engine_(engine) {}
    ApplicationManager(const ApplicationManager&) = delete;
    ApplicationManager& operator=(const ApplicationManager&) = delete;

    // The game speed chosen by the configuration; a focus loss never changes it.
    float TimeScale = 1.0f;

    float GameSpeed() const { return TimeScale; }
    // Stores the speed and applies it at once, also while unfocused.
    void GameSpeed(float value);

    void Init();
    void OnFocusChanged(bool active);

private:
    engine::Engine& engine_;
    engine::Subscription focus_;
};

} // namespace app
