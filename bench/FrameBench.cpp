// The cost of one frame of the headless game (the start screen at rest, a
// level mid-play) and of five levels played by the automatic player, each
// beside one memcpy of a 1080x1920 frame measured in the same run.

#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/store/MemorySettingsStore.h"
#include "frontend/TextFrontEnd.h"
#include "frontend/UiSnapshot.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <vector>

namespace {

struct HeadlessGame {
    // The random suffix keeps runs going on at the same time out of each other's data.
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("frame-bench-" + std::to_string(std::random_device{}()));
    std::unique_ptr<app::Game> game;

    HeadlessGame() {
        app::GameOptions options;
        options.contentRoot = GAME_CONTENT_DIR;
        options.generatedRoot = GAME_GENERATED_DIR;
        options.dataDirectory = data;
        auto store = std::make_shared<engine::MemorySettingsStore>();
        // Buttons are found by caption, so the language is pinned to the one in which "Start" is
        // written.
        store->SetString("Language", "en");
        options.settings = store;
        game = std::make_unique<app::Game>(options);
        game->Boot();
        game->StepUntil([this] { return HasButton("Start"); });
        // Another 128 frames let the start screen come to rest before anything is measured.
        for (int i = 0; i < 128; ++i) game->Step();
    }
    ~HeadlessGame() {
        // The game goes first, so that nothing of it still uses the directory when it is deleted.
        game.reset();
        std::filesystem::remove_all(data);
    }
    bool HasButton(const std::string& caption) const {
        for (const auto& b : frontend::UiSnapshot::Read(game->GetEngine(), *game->Texts()).buttons) {
            if (b.caption == caption) return true;
        }
        return false;
    }
    // Clicks each button with this caption, then steps one frame so the game can act on it.
    // Without a match no click is sent, but the frame still passes.
    void Press(const std::string& caption) {
        for (const auto& b : frontend::UiSnapshot::Read(game->GetEngine(), *game->Texts()).buttons) {
            if (b.caption == caption) engine::Input::Click(b.center);
        }
        game->Step();
    }
};

void BM_MemcpyFrame(benchmark::State& state) {
    // Both buffers are written on creation, so the loop does not pay for first-touch page faults.
    // One copy moves 1080 x 1920 x 4 = 8,294,400 bytes.
    std::vector<std::uint32_t> a(std::size_t{1080} * 1920, 1), b(std::size_t{1080} * 1920);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(b.data());
    }
}

void BM_FrameStartScreen(benchmark::State& state) {
    HeadlessGame g;
    for (auto _ : state) g.game->Step();
}

void BM_FrameLevel(benchmark::State& state) {
    HeadlessGame g;
    g.Press("Start");
    // These 128 frames carry the game past the start of the level before timing begins.
    for (int i = 0; i < 64 * 2; ++i) g.game->Step();
    for (auto _ : state) g.game->Step();
}

void BM_AutoPlayFiveLevels(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the loop, so booting, the frames at rest and the teardown all count in the
        // measured time.
        HeadlessGame g;
        std::ostringstream out;
        frontend::TextFrontEnd frontEnd(*g.game, out);
        // As `game --auto --seed 1 --levels 5` plays.
        std::istringstream none;
        // The input stream is empty because the automatic player makes the choices: seed 1, five
        // levels.
        frontEnd.Play(none, frontend::TextFrontEnd::AutoPlay{1, 5});
        state.counters["levels"] = frontEnd.LevelsEnded();
        // Frames stepped, and the game time they covered.
        state.counters["frames"] = static_cast<double>(g.game->GetEngine().Time().frame);
        state.counters["seconds"] = engine::TicksToSeconds(g.game->GetEngine().Time().realTime);
    }
}

} // namespace

BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameStartScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLevel)->Unit(benchmark::kMicrosecond);
// One iteration is a whole playthrough, so a single one is enough.
BENCHMARK(BM_AutoPlayFiveLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
