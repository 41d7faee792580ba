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
    // Stores the speed and applies it at once, also while unfocused; while a
    // pause is held the game stays still and takes the speed when it ends.
    void GameSpeed(float value);

    // A pause held by someone (a panel that stops the game while it is open):
    // the game stands still while any is held, whatever the focus does, and
    // goes on at its speed once the last is released.
    void HoldPause();
    void ReleasePause();
    bool IsPaused() const { return pauses_ > 0; }

    void Init();
    void OnFocusChanged(bool active);

private:
    void Apply(bool focused);

    engine::Engine& engine_;
    engine::Subscription focus_;
    int pauses_ = 0;
};

} // namespace app
