// The page baker: one page at 2048 x 2048 against decoding that page's three
// PNGs (what the game does to open it), and the whole book on two threads.

#include "engine/assets/JsonDocument.h"
#include "engine/gfx/Png.h"
#include "tools/page_baker/BakeSettings.h"
#include "tools/page_baker/BakedPage.h"
#include "tools/page_baker/PageBaker.h"
#include "tools/page_baker/SvgRender.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace page_baker;

namespace {

const std::filesystem::path ART = std::filesystem::path(GAME_CONTENT_DIR) / "art" / "pages";

// Keeps the book's order; the single-page benchmark takes the first entry, so the book must not be
// empty.
std::vector<std::string> BookPages() {
    std::vector<std::string> pages;
    const auto doc = engine::JsonDocument::Load(std::filesystem::path(GAME_CONTENT_DIR) / "pages" / "book.json");
    for (const auto& page : doc->Root()["pages"].Items()) pages.push_back(page.String("asset"));
    return pages;
}

// A page without a settings file of its own is baked with the defaults.
BakeSettings SettingsOf(const std::string& page) {
    const auto file = ART / (page + ".bake.json");
    return std::filesystem::exists(file) ? BakeSettings::Read(file) : BakeSettings{};
}

std::vector<std::uint8_t> Encode(const Raster& raster) {
    engine::gfx::Image image(raster.width, raster.height);
    // Rows are copied in reverse order: at height 4, image row 0 comes from raster row 3, which
    // starts at pixel 3 * width. The casts make that product a size_t before it can overflow an
    // int.
    for (int y = 0; y < raster.height; ++y)
        std::copy_n(raster.pixels.data() + static_cast<std::size_t>(raster.height - 1 - y) * static_cast<std::size_t>(raster.width),
                    raster.width, image.Row(y));
    return engine::gfx::Png::Encode(image);
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_BakeOnePageAgainstDecodingIt(benchmark::State& state) {
    const std::string page = BookPages().front();
    const std::string svg = SvgRender::ReadFile(ART / (page + ".svg"));
    const auto settings = SettingsOf(page);
    // This bake is outside the timing; it only supplies the images to encode and decode.
    const auto baked = PageBaker::Bake(svg, settings);
    const auto main = Encode(baked.main), mask = Encode(baked.mask), lines = Encode(baked.lines);
    // Decoding the three images, the best of five runs.
    double decode = 1e9;
    // Taking the shortest run drops those slowed by other work on the machine. Baking below is
    // averaged instead.
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(engine::gfx::Png::Decode(main));
        benchmark::DoNotOptimize(engine::gfx::Png::Decode(mask));
        benchmark::DoNotOptimize(engine::gfx::Png::Decode(lines));
        decode = std::min(decode, Seconds(std::chrono::steady_clock::now() - start));
    }
    double bake = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PageBaker::Bake(svg, settings));
        bake += Seconds(std::chrono::steady_clock::now() - start);
    }
    bake /= static_cast<double>(state.iterations());
    state.SetLabel(page);
    state.counters["decode_ms"] = decode * 1000;
    // Both times are in seconds per page, so a bake of 0.5 against a decode of 0.1 gives 5.
    state.counters["bake_per_decode"] = bake / decode;
}
BENCHMARK(BM_BakeOnePageAgainstDecodingIt)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BakeTheBookOnTwoThreads(benchmark::State& state) {
    const auto pages = BookPages();
    std::vector<std::string> svgs;
    std::vector<BakeSettings> settings;
    for (const auto& page : pages) {
        svgs.push_back(SvgRender::ReadFile(ART / (page + ".svg")));
        settings.push_back(SettingsOf(page));
    }
    for (auto _ : state) {
        // The counter starts anew in each iteration, or a second one would find no pages left.
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            // The atomic increment hands every index to one thread only, and whichever is free
            // takes the next page. With 3 pages, 0 to 2 are baked, and 3 and 4 end the two
            // threads. The shared vectors are only read.
            for (std::size_t i = next++; i < svgs.size(); i = next++) benchmark::DoNotOptimize(PageBaker::Bake(svgs[i], settings[i]));
        };
        std::thread a(work), b(work);
        a.join();
        b.join();
    }
    state.counters["pages"] = static_cast<double>(pages.size());
}
// The baking runs on other threads while this one waits in join, so its CPU time would say little;
// wall time is reported.
BENCHMARK(BM_BakeTheBookOnTwoThreads)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
