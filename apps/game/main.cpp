// The game runner: in a window when a display is there, else in the terminal
// through the text front-end; played by the player or, with --auto, by
// itself; or headless, writing one screenshot.

#include "app/Game.h"
#include "desktop/Screenshot.h"
#include "desktop/WindowFrontEnd.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "frontend/TextFrontEnd.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>

namespace {

std::filesystem::path DefaultContentRoot() {
    if (const char* env = std::getenv("GAME_CONTENT_DIR"); env && *env) return env;
    return GAME_CONTENT_DIR;
}

std::filesystem::path DefaultGeneratedRoot() {
    if (const char* env = std::getenv("GAME_GENERATED_DIR"); env && *env) return env;
    return GAME_GENERATED_DIR;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Story & Coloring"};
    std::string contentRoot = DefaultContentRoot().string();
    std::string dataDir = engine::DataDirectory::DefaultFor("story-coloring").string();
    bool autoPlay = false;
    unsigned seed = std::random_device{}();
    int levels = 3;
    bool verbose = false;
    std::string generatedRoot = DefaultGeneratedRoot().string();
    bool forceText = false;
    bool forceWindow = false;
    bool fullscreen = false;
    desktop::ScreenshotOptions shot;
    std::string shotFile;
    std::string shotSize = "1080x1920";
    cli.add_option("--content", contentRoot, "Content folder")->capture_default_str();
    cli.add_option("--data-dir", dataDir, "Folder for saved progress")->capture_default_str();
    cli.add_flag("--auto", autoPlay, "Play by itself with random picks");
    cli.add_option("--seed", seed, "Seed of the random picks of --auto");
    cli.add_option("--levels", levels, "With --auto: stop after this many level ends")->capture_default_str();
    cli.add_flag("--log", verbose, "Show the game's diagnostic lines");
    cli.add_option("--generated-dir", generatedRoot, "Folder of the content made at build time (sprite pictures, coloring pages)")->capture_default_str();
    auto* text = cli.add_flag("--text", forceText, "Play in the terminal");
    cli.add_flag("--window", forceWindow, "Play in a window")->excludes(text);
    cli.add_flag("--fullscreen", fullscreen, "Start the window fullscreen (F11 switches)");
    auto* screenshot = cli.add_option("--screenshot", shotFile, "Write one frame to this PNG file, without a display, and end");
    cli.add_option("--at", shot.atSeconds, "With --screenshot: after this many seconds of play")->needs(screenshot);
    cli.add_option("--after-levels", shot.afterLevels, "With --screenshot: once this many levels have ended (the game plays by itself)")
        ->needs(screenshot);
    cli.add_option("--at-choice", shot.atChoice, "With --screenshot: when this choice (1 = the first) waits (the game plays by itself)")
        ->needs(screenshot);
    cli.add_option("--size", shotSize, "With --screenshot: the frame's size, WIDTHxHEIGHT")->needs(screenshot)->capture_default_str();
    CLI11_PARSE(cli, argc, argv);
    engine::Log::SetGameLoggingEnabled(verbose);

    try {
        app::GameOptions options{contentRoot, dataDir, nullptr, nullptr};
        options.generatedRoot = generatedRoot;
        app::Game game(std::move(options));
        game.Boot();
        const std::filesystem::path sprites = std::filesystem::path(generatedRoot) / "sprites";
        if (!shotFile.empty()) {
            shot.file = shotFile;
            shot.autoPlay = autoPlay;
            shot.seed = seed;
            if (std::sscanf(shotSize.c_str(), "%dx%d", &shot.width, &shot.height) != 2 || shot.width <= 0 || shot.height <= 0) {
                std::cerr << "--size: expected WIDTHxHEIGHT, as 1080x1920" << std::endl;
                return 2;
            }
            return desktop::TakeScreenshot(game, shot, sprites, std::cout);
        }
        std::string why;
        if (forceWindow || (!forceText && desktop::WindowFrontEnd::DisplayAvailable(why))) {
            desktop::WindowOptions window;
            window.spritesFolder = sprites;
            window.contentRoot = contentRoot;
            window.screenshotFolder = std::filesystem::path(dataDir) / "screenshots";
            window.autoPlay = autoPlay;
            window.seed = seed;
            window.levels = autoPlay ? levels : -1;
            window.fullscreen = fullscreen;
            return desktop::WindowFrontEnd(game, window, std::cout).Run();
        }
        if (!forceText) std::cout << "Playing in the terminal: " << why << "." << std::endl;
        frontend::TextFrontEnd frontEnd(game, std::cout);
        std::mt19937 random(seed);
        int idleRounds = 0;
        while (!frontEnd.Quit()) {
            if (autoPlay && frontEnd.LevelsEnded() >= levels) break;
            const bool settled = frontEnd.Settle();
            frontEnd.PrintScreen();
            if (!settled && frontEnd.Screen().buttons.empty()) {
                // Nothing to answer for two minutes of game time: the game is stuck.
                if (++idleRounds > 3) {
                    std::cerr << "The game stopped waiting for anything." << std::endl;
                    return 1;
                }
                continue;
            }
            idleRounds = 0;
            std::string answer;
            if (autoPlay) {
                answer = frontEnd.AutoAnswer(random);
                std::cout << "> " << answer << std::endl;
            } else {
                std::cout << "> " << std::flush;
                if (!std::getline(std::cin, answer)) break;
            }
            if (!frontEnd.Apply(answer)) std::cout << "  (nothing is called \"" << answer << "\" here)" << std::endl;
        }
        std::cout << "Played " << frontEnd.LevelsEnded() << " level(s), won " << frontEnd.LevelsWon() << "." << std::endl;
        return 0;
    } catch (const engine::AlreadyRunningError& e) {
        // Not a fault: the running game keeps the data folder to itself.
        std::cout << e.what() << std::endl;
        return 0;
    } catch (const engine::ContentError& e) {
        std::cerr << "Bad content: " << e.what() << std::endl;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "Error: " << e.what() << std::endl;
        return 1;
    }
}
