#pragma once

namespace app {

// Global game speed, pause while the application is in the background, and
// the frame rate. The engine calls Init once at start-up.
class ApplicationManager {
public:
    // The game speed chosen by the configuration; a focus loss never changes it.
    static inline float TimeScale = 1.0f;

    static float GameSpeed() { return TimeScale; }
    // Stores the speed and applies it at once, also while unfocused.
    static void GameSpeed(float value);

    static void Init();
    static void OnFocusChanged(bool active);
};

} // namespace app
