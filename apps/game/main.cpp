// The game runner: in a window when a display is there, else in the terminal
// through the text front-end; played by the player or, with --auto, by
// itself; or headless, writing one screenshot.

#include "coloring/Book.h"
#include "coloring/ColoringRequest.h"
#include "coloring/ColoringScreenController.h"
#include "screens/ScreenManager.h"
#include "app/Game.h"
#include "desktop/Screenshot.h"
#include "desktop/SystemLinkOpener.h"
#include "desktop/WindowFrontEnd.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "frontend/TextFrontEnd.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <system_error>

namespace {

// The environment variable wins over the path compiled in through the macro of the same name. A
// variable that is set but empty counts as unset.
std::filesystem::path DefaultContentRoot() {
    if (const char* env = std::getenv("GAME_CONTENT_DIR"); env && *env) return env;
    return GAME_CONTENT_DIR;
}

// A fresh folder for one scripted run, so a seed replays the same game; removed at the end.
class TemporaryFolder {
public:
    // Tries up to 16 random names and stops at the first folder it creates itself.
    // create_directory returns false for a folder that already exists, so another run's folder is
    // never taken over and later deleted. Other failures, such as a missing permission, throw at
    // once.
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
        // A destructor must not throw, so the error code overload is used and a failed removal is
        // ignored.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the first owner still uses
    // it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The data folder must be a folder the game can write to; the reason when it is not.
std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder) {
    // The file test comes first to give a plain reason. create_directories then makes missing
    // parents too, reports no error for a folder that already exists, and clears the code left by
    // the earlier calls.
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) return "it is a file, not a folder";
    std::filesystem::create_directories(folder, error);
    if (error) return error.message();
    return std::nullopt;
}

// Returns the exit code for a bad command line or folder, so callers can report and leave in one
// statement.
int Usage(const std::string& problem) {
    std::cerr << "play: " << problem << " (--help lists the options)" << std::endl;
    return 2;
}

std::filesystem::path DefaultGeneratedRoot() {
    if (const char* env = std::getenv("GAME_GENERATED_DIR"); env && *env) return env;
    return GAME_GENERATED_DIR;
}

} // namespace

// The game from its command line; main() adds the last catch.
static int Run(int argc, char** argv) {
    // The options are bound to the locals below, so whatever the command line leaves out keeps its
    // initial value. After parsing, the folders are checked, the game is booted, and exactly one
    // of screenshot, window or terminal takes over and supplies the exit code.
    CLI::App cli{"Story & Coloring"};
    std::string contentRoot = DefaultContentRoot().string();
    std::string dataDir;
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
    int openPage = -1;
    cli.add_option("--content", contentRoot, "Content folder")->capture_default_str();
    cli.add_option("--data-dir", dataDir, "Folder for saved progress (default: the user's data folder; with --auto a fresh temporary one)");
    // The returned pointer is kept so that --levels can be declared as needing this flag.
    auto* autoFlag = cli.add_flag("--auto", autoPlay, "Play by itself with random picks");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random picks of --auto (and of a --screenshot that plays)");
    cli.add_option("--levels", levels, "With --auto: stop after this many level ends")
        ->capture_default_str()
        ->check(CLI::PositiveNumber)
        ->needs(autoFlag);
    std::string servicesFile;
    cli.add_option("--services", servicesFile,
                   "Services file (adverts, remote configuration); default config/services.json of the content, "
                   "config/album-modes/*.json switch the album's unlock rule");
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
    cli.add_option("--press", shot.press, "With --screenshot: then press the button with this caption and take the frame a second later")
        ->needs(screenshot);
    cli.add_option("--wait", shot.waitSeconds,
                   "With --screenshot: once the moment has come (and after --press), play this many seconds more, answering nothing")
        ->check(CLI::NonNegativeNumber)
        ->needs(screenshot);
    cli.add_option("--open-page", openPage, "Open this page of the coloring book (0 = the first) once the start screen is up");
    cli.add_option("--size", shotSize, "With --screenshot: the frame's size, WIDTHxHEIGHT (another shape than 9:16 is letterboxed)")->needs(screenshot)->capture_default_str();
    try {
        // In CLI11 the help request is itself a ParseError, so its handler must stand first or
        // --help would end as a usage error.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return Usage(e.what());
    }
    // Either of two options is enough for --seed, while needs() would demand both, so the rule is
    // checked by hand. The count tells whether the option was given; the value cannot, since it
    // starts out random.
    if (seedOption->count() > 0 && !autoPlay && shotFile.empty()) return Usage("--seed needs --auto or --screenshot");
    engine::Log::SetGameLoggingEnabled(verbose);

    try {
        // Declared before the game so that it is destroyed after it: the folder goes only once the
        // game has let go of its files. It stays empty when --data-dir is given, so a folder the
        // user chose is never removed.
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

        std::string why;
        // Played in a window by a person, the store page opens in the desktop's browser;
        // scripted play, screenshots and the terminal open nothing.
        const bool inWindow = shotFile.empty() && (forceWindow || (!forceText && desktop::WindowFrontEnd::DisplayAvailable(why)));
        app::GameOptions options{contentRoot, dataDir, nullptr, nullptr};
        if (inWindow && !autoPlay) options.links = std::make_shared<desktop::SystemLinkOpener>();
        options.servicesFile = servicesFile;
        options.generatedRoot = generatedRoot;
        // LC_ALL overrides LANG by POSIX custom, so it is looked at first. Empty values are
        // skipped, and with neither set the option keeps its default.
        for (const char* variable : {"LC_ALL", "LANG"}) {
            if (const char* locale = std::getenv(variable); locale && *locale) {
                options.systemLocale = locale;
                break;
            }
        }
        // The options are moved from here on; set every field before this line.
        app::Game game(std::move(options));
        game.Boot();
        if (openPage >= 0) {
            auto manager = game.Screens();
            // Steps the game until the start screen is on top, so that the coloring page is pushed
            // over it and not over an earlier screen.
            if (!game.StepUntil([manager] { return manager->GetTopScreen() == "StartScreen"; })) {
                std::cerr << "--open-page: the start screen never came" << std::endl;
                return 1;
            }
            // Pages count from 0: in a book of 12, page 11 is the last and 12 is refused. Negative
            // numbers never get here, as -1 stands for the option not being given.
            if (openPage >= game.ColoringBook()->PageCount()) {
                std::cerr << "--open-page: the book has " << game.ColoringBook()->PageCount() << " pages" << std::endl;
                return 2;
            }
            manager->Push(coloring::ColoringScreenController::SCREEN_ID,
                                         std::make_shared<coloring::ColoringRequest>(app::PageID(openPage), engine::Vec2{540, 300}), {});
        }
        const std::filesystem::path sprites = std::filesystem::path(generatedRoot) / "sprites";
        if (!shotFile.empty()) {
            shot.file = shotFile;
            shot.autoPlay = autoPlay;
            shot.seed = seed;
            // Both numbers must be read and be positive: "1080" fills only one, and "0x1920" gives
            // a zero width, so both are refused.
            if (std::sscanf(shotSize.c_str(), "%dx%d", &shot.width, &shot.height) != 2 || shot.width <= 0 || shot.height <= 0) {
                std::cerr << "--size: expected WIDTHxHEIGHT, as 1080x1920" << std::endl;
                return 2;
            }
            return desktop::TakeScreenshot(game, shot, sprites, std::cout);
        }
        if (inWindow) {
            desktop::WindowOptions window;
            window.spritesFolder = sprites;
            window.contentRoot = contentRoot;
            window.screenshotFolder = std::filesystem::path(dataDir) / "screenshots";
            window.autoPlay = autoPlay;
            window.seed = seed;
            // The level count, 3 unless changed, is meant for scripted play only; a person's
            // window gets -1 instead.
            window.levels = autoPlay ? levels : -1;
            window.fullscreen = fullscreen;
            return desktop::WindowFrontEnd(game, window, std::cout).Run();
        }
        if (!forceText) std::cout << "Playing in the terminal: " << why << "." << std::endl;
        frontend::TextFrontEnd frontEnd(game, std::cout);
        std::optional<frontend::TextFrontEnd::AutoPlay> script;
        // Without --auto the script stays empty, and the seed and level count go unused.
        if (autoPlay) script = frontend::TextFrontEnd::AutoPlay{seed, levels};
        return frontEnd.Play(std::cin, script);
    } catch (const engine::AlreadyRunningError& e) {
        // Not a fault: the running game keeps the data folder to itself.
        std::cout << e.what() << std::endl;
        return 0;
    } catch (const engine::ContentError& e) {
        // The first matching handler wins, so the specific errors stand before std::exception. Bad
        // content shares code 2 with bad options, while other failures return 1.
        std::cerr << "Bad content: " << e.what() << std::endl;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "Error: " << e.what() << std::endl;
        return 1;
    }
}

int main(int argc, char** argv) {
    // What fails before the game runs (no random device, say) ends with one line, not an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "Error: " << e.what() << std::endl;
    } catch (...) {
        // Run's own handlers take only standard exceptions, so a thrown value of any other type
        // ends up here.
        std::cerr << "Error: an unknown failure" << std::endl;
    }
    return 1;
}
