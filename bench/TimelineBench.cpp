// A long timeline's markers: added one by one in time order, or loaded all
// at once in any order.

#include "engine/timeline/Marker.h"
#include "engine/timeline/MarkerTrack.h"
#include "engine/timeline/TimelineAsset.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

void AddMarkers(benchmark::State& state, bool shuffled, bool bulk) {
    const auto count = static_cast<int>(state.range(0));
    std::vector<double> times(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) times[static_cast<std::size_t>(i)] = i * 0.01;
    if (shuffled) std::shuffle(times.begin(), times.end(), std::mt19937(3));
    for (auto _ : state) {
        auto asset = engine::timeline::TimelineAsset::Create("level");
        auto track = asset->AddTrack<engine::timeline::MarkerTrack>("Markers");
        if (bulk) {
            std::vector<std::shared_ptr<engine::timeline::Marker>> markers;
            for (double t : times) {
                markers.push_back(std::make_shared<engine::timeline::Marker>());
                markers.back()->SetTime(t);
            }
            track->AddMarkers(std::move(markers));
        } else {
            for (double t : times) {
                auto marker = std::make_shared<engine::timeline::Marker>();
                marker->SetTime(t);
                track->AddMarker(marker);
            }
        }
        benchmark::DoNotOptimize(track->Markers().data());
    }
    state.SetComplexityN(count);
}

// One by one, as a tool adds them.
void BM_AddMarkersInOrder(benchmark::State& state) { AddMarkers(state, false, false); }
// The level loader's way: all of a track at once.
void BM_LoadMarkersShuffled(benchmark::State& state) { AddMarkers(state, true, true); }

} // namespace

BENCHMARK(BM_AddMarkersInOrder)->RangeMultiplier(4)->Range(1 << 10, 30000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LoadMarkersShuffled)->RangeMultiplier(4)->Range(1 << 10, 30000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
