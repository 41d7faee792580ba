// The game in a real window on a virtual display (Xvfb, started here): the
// start button is clicked with real pointer events (xdotool) and the level's
// start is seen in the frames read back from the window (its F12 screenshots).

#include "app/Game.h"
#include "desktop/AutoPlayer.h"
#include "desktop/GameView.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Png.h"
#include "engine/input/Input.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Drives the built game from outside as a separate process and judges it by its pictures alone.
// Child starts the X server and the game, and Shell runs xdotool against that display. Reference
// plays the same game in this process at the size of the window's picture, giving one frame of the
// start screen, one of the level and the button's position. Screenshots are then matched against
// those two frames by Difference, before and after the click. The server has to be up before the
// game starts, and the window's size has to be known before Reference is built.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A process this test started, ended (by its id) when the test ends.
class Child {
public:
    // The pointers in argv and envp point into strings that live until the spawn call returns, and
    // both arrays end with a null pointer, which is how the call finds their end.
    Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, const fs::path& output) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        for (auto& e : extraEnv) env.push_back(e);
        // Pointers are taken only once env is complete: a later push_back could move the strings
        // and leave earlier pointers dangling.
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Runs after the open above, so stderr joins stdout in the same log file; in the other
        // order it would still go to this test's own output.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        // A failed start leaves pid at -1, which the destructor and Running both treat as no
        // process.
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        int status = 0;
        // Gives the process up to 50 x 20 ms, about one second, to end after SIGTERM.
        for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(20ms);
        // Zero means it is still running. If the loop has already collected it, waitpid returns -1
        // here and the kill is skipped.
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    // With WNOHANG waitpid returns at once, and 0 means the child has not ended yet.
    bool Running() const { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0; }
    pid_t pid = -1;
};

// Returns what the command wrote to stdout; the exit status is dropped, so callers judge by the
// text. A pipe that can't be opened gives an empty string.
std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

// A file that does not exist yet reads as an empty string, which lets the test poll for the
// display number without a separate check.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Mean difference per channel (0..255) of two frames, compared at the smaller one's size.
double Difference(const engine::gfx::Image& a, const engine::gfx::Image& b) {
    const int w = std::min(a.Width(), b.Width()), h = std::min(a.Height(), b.Height());
    double sum = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Picks the nearest pixel by integer scaling: with a 1440 wide and w 720, x = 5 reads
            // column 10 of a.
            const auto pa = a.PixelAt(x * a.Width() / w, y * a.Height() / h), pb = b.PixelAt(x * b.Width() / w, y * b.Height() / h);
            // Shifts 0, 8 and 16 cover three channels; the top byte is left out. The casts to int
            // let a difference go below zero before abs.
            for (int shift = 0; shift < 24; shift += 8) sum += std::abs(static_cast<int>((pa >> shift) & 0xFF) - static_cast<int>((pb >> shift) & 0xFF));
        }
    }
    return sum / (3.0 * w * h);
}

// Searches depth first and needs both the name and a Button on the same node. A node with the name
// but no Button is passed over, and its children are still searched.
engine::ui::Button* FindButton(engine::Node& node, const std::string& name) {
    if (node.Name() == name && node.GetComponent<engine::ui::Button>()) return node.GetComponent<engine::ui::Button>();
    for (auto& child : node.Children()) {
        if (auto* found = FindButton(*child, name)) return found;
    }
    return nullptr;
}

// The same game in this process: the frames the window should show, and where its start button is.
struct Reference {
    fs::path data;
    std::unique_ptr<app::Game> game;
    // Both are null until their picture is read; level stays null when no start button is found,
    // and the test checks for that.
    std::shared_ptr<engine::gfx::Image> start, level;
    engine::Vec2 startButton{};

    // Uses its own data folder, apart from the window game's, so neither run sees what the other
    // saved.
    Reference(int width, int height, const fs::path& folder) : data(folder / "reference-data") {
        game = std::make_unique<app::Game>(app::GameOptions{GAME_CONTENT_DIR, data, std::make_shared<engine::MemorySettingsStore>(), nullptr});
        game->Boot();
        desktop::AutoPlayer player(*game, 1);
        // Steps until the player reports that the game is waiting, for at most 1920 steps, so a
        // game that never gets there can't hang the test.
        for (int i = 0; i < 64 * 30 && !(player.Look() && player.Waiting()); ++i) game->Step();
        desktop::GameView view(fs::path(GAME_GENERATED_DIR) / "sprites", width, height);
        view.Renderer().Render();
        start = view.Renderer().ReadPixels();
        engine::ui::Button* button = nullptr;
        for (auto& root : game->MainScene()->RootNodes()) {
            if (!button) button = FindButton(*root, "StartButton");
        }
        if (!button) return;
        const auto corners = button->GetNode().GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
        // The midpoint of two opposite corners is the centre: (100, 200) and (300, 260) give (200,
        // 230).
        startButton = (corners[0] + corners[2]) * 0.5f;
        engine::Input::Click(startButton);
        for (int i = 0; i < 64 * 30 && player.LevelsStarted() == 0; ++i) {
            game->Step();
            player.Look();
        }
        // Runs 64 more steps after the level has started before its picture is taken.
        for (int i = 0; i < 64; ++i) game->Step();
        view.Renderer().Render();
        level = view.Renderer().ReadPixels();
    }
};

TEST(WindowTest, ClickingStartInTheWindowStartsTheLevelOnScreen) {
    ASSERT_FALSE(Shell("command -v Xvfb").empty()) << "Xvfb is not installed (scripts/install-deps installs it)";
    ASSERT_FALSE(Shell("command -v xdotool").empty()) << "xdotool is not installed (scripts/install-deps installs it)";
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("window-test-" + std::to_string(rd()));
    fs::create_directories(folder);

    // A display number no other server uses: the server picks one and writes it to a file.
    const fs::path displayFile = folder / "display";
    const std::string xvfb = "Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>'" + displayFile.string() + "'";
    // With exec the server takes the shell's place and process id, so the signals sent by Child
    // reach the server itself.
    Child server({"sh", "-c", "exec " + xvfb}, {}, folder / "xvfb.log");
    std::string display;
    for (auto until = std::chrono::steady_clock::now() + 20s; display.empty() && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(50ms);
        display = Read(displayFile);
        while (!display.empty() && (display.back() == '\n' || display.back() == ' ')) display.pop_back();
    }
    ASSERT_FALSE(display.empty()) << Read(folder / "xvfb.log");
    // A file holding "99" and a newline gives DISPLAY=:99, used both in the game's environment and
    // as a prefix to the xdotool commands.
    const std::string env = "DISPLAY=:" + display;

    // Declared after server, so it is destroyed first and the game ends while its display still
    // exists. The dummy driver lets SDL run without a sound device.
    Child game({GAME_EXECUTABLE, "--window", "--data-dir", (folder / "data").string()}, {env, "SDL_AUDIODRIVER=dummy"}, folder / "game.log");
    std::string window;
    for (auto until = std::chrono::steady_clock::now() + 30s; window.empty() && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(100ms);
        window = Shell(env + " xdotool search --name 'Story & Coloring' 2>/dev/null | head -1");
        while (!window.empty() && window.back() == '\n') window.pop_back();
    }
    ASSERT_FALSE(window.empty()) << Read(folder / "game.log");
    const std::string geometry = Shell(env + " xdotool getwindowgeometry --shell " + window);
    int width = 0, height = 0;
    std::istringstream lines(geometry);
    for (std::string line; std::getline(lines, line);) {
        // Finding the key at position 0 makes this a prefix test; "WIDTH=720" then gives 720 from
        // its seventh character on.
        if (line.rfind("WIDTH=", 0) == 0) width = std::stoi(line.substr(6));
        if (line.rfind("HEIGHT=", 0) == 0) height = std::stoi(line.substr(7));
    }
    ASSERT_GT(width, 0) << geometry;
    // The letterboxed picture inside the window, as the window lays it out.
    const int frameW = std::min(width, height * 9 / 16), frameH = std::min(height, frameW * 16 / 9);
    // The spare space is split evenly: an 800x1280 window holds a 720x1280 picture with frameX 40,
    // and a 720x1400 window one with frameY 60.
    const int frameX = (width - frameW) / 2, frameY = (height - frameH) / 2;

    Reference reference(frameW, frameH, folder);
    ASSERT_TRUE(reference.level) << "the reference game found no start button or did not start the level";
    // Screenshots are accepted below a difference of 8, so the two references have to lie further
    // apart than that.
    ASSERT_GT(Difference(*reference.start, *reference.level), 10) << "the two moments must look different to be told apart";

    // Screenshots of the window (F12) until one looks like the wanted moment.
    int shots = 0;
    const auto waitFor = [&](const std::shared_ptr<engine::gfx::Image>& wanted, const std::shared_ptr<engine::gfx::Image>& other) {
        for (auto until = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < until;) {
            Shell(env + " xdotool key --window " + window + " F12");
            const fs::path file = folder / "data" / "screenshots" / ("screenshot-" + std::to_string(shots + 1) + ".png");
            // Waits up to 2.5 s for the file. If it does not come, the key is pressed again and
            // the same number is looked for, because shots counts only files that were found.
            for (int i = 0; i < 50 && !fs::exists(file); ++i) std::this_thread::sleep_for(50ms);
            if (!fs::exists(file)) continue;
            ++shots;
            std::this_thread::sleep_for(50ms); // the file is written whole before the next look
            const auto shot = engine::gfx::Png::Load(file);
            // Being close is not enough: a shot that differs by 6 from the wanted frame and by 5
            // from the other is refused.
            if (Difference(*shot, *wanted) < Difference(*shot, *other) && Difference(*shot, *wanted) < 8) return true;
            std::this_thread::sleep_for(200ms);
        }
        return false;
    };
    ASSERT_TRUE(waitFor(reference.start, reference.level)) << "the window never showed the start screen\n" << Read(folder / "game.log");

    // The start button's centre, from the game's screen (origin bottom-left) to the window.
    const engine::Vec2 screen = engine::Input::ScreenSize();
    // Dividing by the screen size gives a fraction that holds at any picture size. A button at
    // (540, 480) on a 1080x1920 screen and a 720x1280 picture at (0, 0) give x = 360 and, with y
    // turned over, 960.
    const int x = frameX + static_cast<int>(reference.startButton.x / screen.x * frameW);
    const int y = frameY + static_cast<int>((1 - reference.startButton.y / screen.y) * frameH);
    Shell(env + " xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    EXPECT_TRUE(waitFor(reference.level, reference.start)) << "the level did not start in the window\n" << Read(folder / "game.log");
    EXPECT_TRUE(game.Running()) << Read(folder / "game.log");
    fs::remove_all(folder);
}

} // namespace
