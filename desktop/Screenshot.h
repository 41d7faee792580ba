#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace app {
class Game;
}

namespace desktop {

// When a headless screenshot is taken: after SECONDS of play, once K levels
// have ended and the screen has settled, or when the N-th choice waits for
// its pick; with none of these, once the first screen has settled.
struct ScreenshotOptions {
    std::filesystem::path file;
    double atSeconds = -1;
    int afterLevels = -1;
    int atChoice = -1;
    // The game plays by itself (always so for levels and choices).
    bool autoPlay = false;
    unsigned seed = 1;
    // Once the moment has come, press the button with this caption (in the run's
    // language or as the game writes it) and take the frame a second later.
    std::string press;
    // Then play this many seconds more, answering nothing, before the frame is
    // taken: what the screen does by itself (a win screen's dance) has begun.
    double waitSeconds = 0;
    int width = 1080;
    int height = 1920;
};

// Runs the booted game without a display to the moment asked for and writes
// one frame there as a PNG file. Returns the exit code of the run.
int TakeScreenshot(app::Game& game, const ScreenshotOptions& options, const std::filesystem::path& spritesFolder, std::ostream& log);

} // namespace desktop
