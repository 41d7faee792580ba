// The frame renderer at the phone's full 1080 x 1920: the whole start screen
// and a level frame drawn from scratch, and a frame in which nothing changed,
// each also as a ratio to one memcpy of the frame timed beside each frame
// ("x_memcpy"; goals: at most 4 for a full redraw, 0.05 unchanged). The game
// step itself is measured beside them, as what an idle window pays per frame.

#include "app/Game.h"
#include "desktop/AutoPlayer.h"
#include "desktop/GameView.h"
#include "engine/store/MemorySettingsStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int W = 1080;
constexpr int H = 1920;

// Times one memcpy of a frame, keeping the fastest seen: measured beside every
// frame, so that both meet the same machine.
struct FrameCopy {
    std::vector<std::uint32_t> from = std::vector<std::uint32_t>(static_cast<std::size_t>(W) * H, 0x12345678u);
    std::vector<std::uint32_t> to = std::vector<std::uint32_t>(static_cast<std::size_t>(W) * H);
    double best = 1e9;
    void Time() {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
};

// The game booted headless, played by itself up to a moment, with a renderer at full size.
struct Running {
    std::filesystem::path data;
    std::unique_ptr<app::Game> game;
    std::unique_ptr<desktop::GameView> view;

    explicit Running(bool inLevel) {
        std::random_device rd;
        data = std::filesystem::temp_directory_path() / ("render-bench-" + std::to_string(rd()));
        game = std::make_unique<app::Game>(app::GameOptions{GAME_CONTENT_DIR, data, std::make_shared<engine::MemorySettingsStore>(), nullptr});
        game->Boot();
        desktop::AutoPlayer player(*game, 1);
        for (int frame = 0; frame < 64 * 120; ++frame) {
            game->Step();
            if (!player.Look() || !player.Waiting()) continue;
            if (!inLevel || player.ChoiceWaiting()) break;
            player.Answer();
        }
        view = std::make_unique<desktop::GameView>(std::filesystem::path(GAME_GENERATED_DIR) / "sprites", W, H);
        view->Renderer().Render();
    }
    ~Running() {
        view.reset();
        game.reset();
        std::filesystem::remove_all(data);
    }
};

// The ratio compares the fastest frame with the fastest copy: on a busy
// machine both are then measured without the time other processes took.
void Report(benchmark::State& state, double memcpySeconds, double bestSeconds) {
    state.counters["x_memcpy"] = bestSeconds / memcpySeconds;
    state.counters["memcpy_us"] = memcpySeconds * 1e6;
}

void BM_FrameMemcpy(benchmark::State& state) {
    std::vector<std::uint32_t> from(static_cast<std::size_t>(W) * H, 7), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMicrosecond);

void FullRedraw(benchmark::State& state, bool inLevel) {
    Running running(inLevel);
    FrameCopy copy;
    double best = 1e9;
    for (auto _ : state) {
        copy.Time();
        running.view->Renderer().Invalidate();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(running.view->Renderer().Render());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["commands"] = static_cast<double>(running.view->Renderer().Commands().size());
    Report(state, copy.best, best);
}

void BM_StartScreenFullRedraw(benchmark::State& state) { FullRedraw(state, false); }
BENCHMARK(BM_StartScreenFullRedraw)->Unit(benchmark::kMicrosecond);

void BM_LevelFullRedraw(benchmark::State& state) { FullRedraw(state, true); }
BENCHMARK(BM_LevelFullRedraw)->Unit(benchmark::kMicrosecond);

void BM_UnchangedFrame(benchmark::State& state) {
    Running running(true);
    FrameCopy copy;
    double best = 1e9;
    for (auto _ : state) {
        copy.Time();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(running.view->Renderer().Render());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["drawn"] = running.view->Renderer().DrawnCommands();
    Report(state, copy.best, best);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_GameStepOnTheStartScreen(benchmark::State& state) {
    Running running(false);
    for (auto _ : state) running.game->Step();
}
BENCHMARK(BM_GameStepOnTheStartScreen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
