// The frame renderer at the phone's full 1080 x 1920: the whole start screen
// and a level frame drawn from scratch, and a frame in which nothing changed,
// each also as a ratio to one memcpy of the frame measured in the same run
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

// One memcpy of a frame, in seconds: the best of a few, as the benchmarks themselves are timed warm.
double MemcpySeconds() {
    static std::vector<std::uint32_t> from(static_cast<std::size_t>(W) * H, 0x12345678u), to(static_cast<std::size_t>(W) * H);
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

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

void Report(benchmark::State& state, double memcpySeconds, double totalSeconds) {
    const double perFrame = totalSeconds / static_cast<double>(state.iterations());
    state.counters["x_memcpy"] = perFrame / memcpySeconds;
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
    const double memcpySeconds = MemcpySeconds();
    double total = 0;
    for (auto _ : state) {
        running.view->Renderer().Invalidate();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(running.view->Renderer().Render());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["commands"] = static_cast<double>(running.view->Renderer().Commands().size());
    Report(state, memcpySeconds, total);
}

void BM_StartScreenFullRedraw(benchmark::State& state) { FullRedraw(state, false); }
BENCHMARK(BM_StartScreenFullRedraw)->Unit(benchmark::kMicrosecond);

void BM_LevelFullRedraw(benchmark::State& state) { FullRedraw(state, true); }
BENCHMARK(BM_LevelFullRedraw)->Unit(benchmark::kMicrosecond);

void BM_UnchangedFrame(benchmark::State& state) {
    Running running(true);
    const double memcpySeconds = MemcpySeconds();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(running.view->Renderer().Render());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["drawn"] = running.view->Renderer().DrawnCommands();
    Report(state, memcpySeconds, total);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_GameStepOnTheStartScreen(benchmark::State& state) {
    Running running(false);
    for (auto _ : state) running.game->Step();
}
BENCHMARK(BM_GameStepOnTheStartScreen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
