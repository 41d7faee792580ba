// The game in a terminal: the text front-end over the real screens, played by
// the player's answers or, with --auto, by itself.

#include "app/Game.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "frontend/TextFrontEnd.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <system_error>

namespace {

std::filesystem::path DefaultContentRoot() {
    if (const char* env = std::getenv("GAME_CONTENT_DIR"); env && *env) return env;
    return GAME_CONTENT_DIR;
}

// A fresh folder for one scripted run, so a seed replays the same game; removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device device;
        const auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
            auto candidate = base / ("story-coloring-auto-" + std::to_string(device()));
            if (std::filesystem::create_directory(candidate)) path_ = candidate;
        }
        if (path_.empty()) throw std::runtime_error("no temporary folder could be made in " + base.string());
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The data folder must be a folder the game can write to; the reason when it is not.
std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) return "it is a file, not a folder";
    std::filesystem::create_directories(folder, error);
    if (error) return error.message();
    return std::nullopt;
}

int Usage(const std::string& problem) {
    std::cerr << "play: " << problem << " (--help lists the options)" << std::endl;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Story & Coloring"};
    std::string contentRoot = DefaultContentRoot().string();
    std::string dataDir;
    bool autoPlay = false;
    unsigned seed = std::random_device{}();
    int levels = 3;
    bool verbose = false;
    cli.add_option("--content", contentRoot, "Content folder")->capture_default_str();
    cli.add_option("--data-dir", dataDir, "Folder for saved progress (default: the user's data folder; with --auto a fresh temporary one)");
    auto* autoFlag = cli.add_flag("--auto", autoPlay, "Play by itself with random picks");
    cli.add_option("--seed", seed, "Seed of the random picks of --auto")->needs(autoFlag);
    cli.add_option("--levels", levels, "With --auto: stop after this many level ends")
        ->capture_default_str()
        ->check(CLI::PositiveNumber)
        ->needs(autoFlag);
    cli.add_flag("--log", verbose, "Show the game's diagnostic lines");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return Usage(e.what());
    }
    engine::Log::SetGameLoggingEnabled(verbose);

    try {
        std::optional<TemporaryFolder> scratch;
        if (dataDir.empty()) {
            if (autoPlay) {
                scratch.emplace();
                dataDir = scratch->Path().string();
            } else {
                dataDir = engine::DataDirectory::DefaultFor("story-coloring").string();
            }
        }
        if (auto problem = DataFolderProblem(dataDir)) return Usage("the data folder " + dataDir + " cannot be used: " + *problem);
        if (!std::filesystem::is_directory(contentRoot)) return Usage("the content folder " + contentRoot + " does not exist");

        app::Game game({contentRoot, dataDir, nullptr, nullptr});
        game.Boot();
        frontend::TextFrontEnd frontEnd(game, std::cout);
        std::optional<frontend::TextFrontEnd::AutoPlay> script;
        if (autoPlay) script = frontend::TextFrontEnd::AutoPlay{seed, levels};
        return frontEnd.Play(std::cin, script);
    } catch (const engine::ContentError& e) {
        std::cerr << "Bad content: " << e.what() << std::endl;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "Error: " << e.what() << std::endl;
        return 1;
    }
}
