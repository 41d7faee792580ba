// The game in a terminal: the text front-end over the real screens, played by
// the player's answers or, with --auto, by itself.

#include "app/Game.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "frontend/TextFrontEnd.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <random>

namespace {

std::filesystem::path DefaultContentRoot() {
    if (const char* env = std::getenv("GAME_CONTENT_DIR"); env && *env) return env;
    return GAME_CONTENT_DIR;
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
    cli.add_option("--content", contentRoot, "Content folder")->capture_default_str();
    cli.add_option("--data-dir", dataDir, "Folder for saved progress")->capture_default_str();
    cli.add_flag("--auto", autoPlay, "Play by itself with random picks");
    cli.add_option("--seed", seed, "Seed of the random picks of --auto");
    cli.add_option("--levels", levels, "With --auto: stop after this many level ends")->capture_default_str();
    cli.add_flag("--log", verbose, "Show the game's diagnostic lines");
    CLI11_PARSE(cli, argc, argv);
    engine::Log::SetGameLoggingEnabled(verbose);

    try {
        app::Game game({contentRoot, dataDir, nullptr, nullptr});
        game.Boot();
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
    } catch (const engine::ContentError& e) {
        std::cerr << "Bad content: " << e.what() << std::endl;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "Error: " << e.what() << std::endl;
        return 1;
    }
}
