/*
 * Steps the booted game without a window until the moment the options ask for, with an AutoPlayer
 * reading the screen and answering where needed. It can then press one button and play on for a
 * while, and only after that does it build a GameView, render one frame and save it as a PNG.
 * Giving up returns 1 before any picture is written.
 */
#include "desktop/Screenshot.h"

#include "app/Game.h"
#include "desktop/AutoPlayer.h"
#include "desktop/GameView.h"
#include "desktop/PortraitFrame.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Png.h"
#include "engine/input/Input.h"
#include "frontend/UiSnapshot.h"

#include <algorithm>
#include <ostream>

namespace desktop {

int TakeScreenshot(app::Game& game, const ScreenshotOptions& options, const std::filesystem::path& spritesFolder, std::ostream& log) {
    AutoPlayer player(game, options.seed);
    // Level ends and choices are reached by playing, so asking for either switches the answers on
    // without autoPlay.
    const bool answering = options.autoPlay || options.afterLevels >= 0 || options.atChoice > 0;
    const bool atFirstScreen = options.atSeconds < 0 && options.afterLevels < 0 && options.atChoice <= 0;
    // Ten minutes of play at most: a moment that never comes is an error, not a hang.
    constexpr int MAX_FRAMES = 64 * 600;
    double seconds = 0;
    bool ready = false;
    for (int frame = 0; frame < MAX_FRAMES && !ready && !game.GetEngine().QuitRequested(); ++frame) {
        if (options.atSeconds >= 0 && seconds >= options.atSeconds) break;
        game.Step();
        seconds += app::Game::FRAME;
        // Look reads the screen only every fourth frame; in between the player's state is old, so
        // nothing is decided from it.
        if (!player.Look()) continue;
        if (atFirstScreen && player.Waiting()) ready = true;
        if (options.afterLevels >= 0 && player.LevelsEnded() >= options.afterLevels && player.Waiting()) ready = true;
        // The waiting pick counts as one more than Choices(): with atChoice 3 this holds while
        // Choices() is 2.
        if (options.atChoice > 0 && player.ChoiceWaiting() && player.Choices() + 1 == options.atChoice) ready = true;
        // Once ready, no answer is given, or the screen to be captured would move on.
        if (!ready && answering && player.Waiting()) player.Answer();
    }
    // With atSeconds set, reaching the frame limit or a quit is no failure: the picture is taken
    // where play stopped.
    if (!ready && options.atSeconds < 0) {
        log << "The moment for the screenshot never came in ten minutes of play." << std::endl;
        return 1;
    }
    if (!options.press.empty()) {
        const auto screen = frontend::UiSnapshot::Read(game.GetEngine(), *game.Texts());
        const frontend::UiButton* target = nullptr;
        for (const auto& b : screen.buttons) {
            // A button may say more after its caption ("Use tip · Video").
            for (const auto* said : {&b.caption, &b.source}) {
                // Matches the whole caption or its first part: "Use tip" finds "Use tip · Video"
                // but not "Use tips".
                if (*said == options.press || said->rfind(options.press + " · ", 0) == 0) target = &b;
            }
            if (target) break;
        }
        if (!target) {
            log << "No button \"" << options.press << "\" to press on the screen." << std::endl;
            return 1;
        }
        engine::Input::Click(target->center);
        for (int frame = 0; frame < 64; ++frame) game.Step();
    }
    for (double waited = 0; waited < options.waitSeconds && !game.GetEngine().QuitRequested(); waited += app::Game::FRAME) game.Step();
    // As the window shows it: the portrait picture at the largest size that fits, centred on black.
    const engine::gfx::RectInt frame = PortraitFrame(options.width, options.height);
    GameView view(spritesFolder, frame.width, frame.height);
    view.Renderer().Render();
    const auto picture = view.Renderer().ReadPixels();
    engine::gfx::Image shot(std::max(options.width, 1), std::max(options.height, 1));
    shot.Fill(engine::Color(0, 0, 0, 1));
    // Image rows run bottom first; the frame's place is counted from the top.
    const int bottom = shot.Height() - frame.y - frame.height;
    // Only the frame's own rows and columns are overwritten, so the black fill remains as the
    // border.
    for (int y = 0; y < frame.height; ++y) std::copy_n(picture->Row(y), frame.width, shot.Row(bottom + y) + frame.x);
    shot.Apply();
    if (options.file.has_parent_path()) std::filesystem::create_directories(options.file.parent_path());
    engine::gfx::Png::Save(shot, options.file);
    log << "Saved " << options.width << "x" << options.height << " screenshot to " << options.file.string() << std::endl;
    return 0;
}

} // namespace desktop
