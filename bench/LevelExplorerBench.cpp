// The level explorer over every shipped level, as the content check runs it:
// every branch of every level, with rewarded and with free revives.

#include "app/Game.h"
#include "engine/core/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "playback/LevelExplorer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

void BM_ExploreShippedLevels(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / ("explorer-bench-" + std::to_string(std::random_device{}()));
    {
        // The enclosing block destroys the game before its data directory is removed below.
        app::Game game({GAME_CONTENT_DIR, data, std::make_shared<engine::MemorySettingsStore>(), nullptr});
        game.Boot();
        auto& scenes = game.GetEngine().Scenes();
        // The scenes are loaded once, ahead of the loop, so loading is not timed. The pointers are
        // used while the game that owns the scenes is alive.
        std::vector<std::pair<engine::Scene*, std::string>> levels;
        for (const auto& entry : game.Content().scenes) {
            if (entry.file.empty()) continue;
            auto op = scenes.LoadSceneAsync(entry.name);
            game.StepUntil([&] { return op->IsDone(); }, 4);
            // A load that yields no scene is left out, so the "levels" counter tells how many were
            // really explored.
            if (op->GetScene()) levels.emplace_back(op->GetScene(), entry.file);
        }
        int states = 0, problems = 0;
        for (auto _ : state) {
            // Reset on each pass, so the counters report one pass over the levels and not a sum
            // that grows with the iteration count.
            states = problems = 0;
            for (const auto& [scene, file] : levels) {
                const auto report = story::LevelExplorer::Explore(*scene, file);
                states += report.states;
                problems += static_cast<int>(report.problems.size());
            }
            benchmark::DoNotOptimize(states);
        }
        state.counters["levels"] = static_cast<double>(levels.size());
        state.counters["states"] = states;
        state.counters["problems"] = problems;
    }
    std::filesystem::remove_all(data);
}

} // namespace

BENCHMARK(BM_ExploreShippedLevels)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
