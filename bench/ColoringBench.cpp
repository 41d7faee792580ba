// The coloring screen's two costs a player feels: a tap, from the input event
// to the first frame of its flood, against one pixman OVER of the whole page;
// and opening a page with 300 painted regions, against decoding its PNGs.
// Each reports its ratio as the counter "ratio".

#include "BenchPage.h"

#include "coloring/Book.h"
#include "coloring/CanvasInput.h"
#include "coloring/ColoringController.h"
#include "coloring/ColoringScreenBuilder.h"
#include "coloring/Memory.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/TaskPool.h"
#include "engine/di/Container.h"
#include "engine/gfx/ColorSpanIndex.h"
#include "engine/gfx/Png.h"
#include "engine/input/Input.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "painting/PageFile.h"
#include "painting/Painter.h"
#include "platform/RecordingHaptics.h"
#include "progress/UserSettings.h"
#include "screens/ScreenManager.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// One pixman OVER of a half-transparent page-sized source onto the picture, in seconds.
double PixmanOverSeconds(const BenchPage& bench) {
    const int w = bench.page->MainTexture()->Width(), h = bench.page->MainTexture()->Height();
    gfx::Image src(w, h), dst(w, h);
    std::memcpy(dst.Data(), bench.page->MainTexture()->Data(), dst.PixelCount() * 4);
    std::memcpy(src.Data(), bench.page->MainTexture()->Data(), src.PixelCount() * 4);
    // The cleared upper half is fully transparent and the rest keeps the picture's alpha of 255.
    // Repeated runs therefore leave the same pixels behind, and each one does the same work.
    for (int y = 0; y < h / 2; ++y) std::memset(src.Row(y), 0, static_cast<std::size_t>(w) * 4);
    auto wrap = [](gfx::Image& t) {
        // pixman works on the image's own pixels and does not own them, so src and dst must
        // outlive the wrappers. The last argument is the row stride in bytes.
        return pixman_image_create_bits(PIXMAN_a8r8g8b8, t.Width(), t.Height(), reinterpret_cast<std::uint32_t*>(t.Data()), t.Width() * 4);
    };
    auto* s = wrap(src);
    auto* d = wrap(dst);
    constexpr int RUNS = 30;
    // One run goes untimed, so that first-use costs such as cold caches do not count in the
    // average.
    pixman_image_composite32(PIXMAN_OP_OVER, s, nullptr, d, 0, 0, 0, 0, 0, 0, w, h);
    const auto start = Clock::now();
    for (int i = 0; i < RUNS; ++i) pixman_image_composite32(PIXMAN_OP_OVER, s, nullptr, d, 0, 0, 0, 0, 0, 0, w, h);
    const double each = Seconds(Clock::now() - start) / RUNS;
    pixman_image_unref(s);
    pixman_image_unref(d);
    return each;
}

// The coloring screen of the game on one engine, with the benchmark page in its book.
struct Screen {
    // Declared first and so destroyed last: the container, the services and the parts go before
    // the engine does.
    Engine engine;
    std::shared_ptr<Container> container = std::make_shared<Container>();
    // The same store backs the container binding and UserSettings, and a benchmark can plant saved
    // progress in it before a page is set.
    std::shared_ptr<MemorySettingsStore> store = std::make_shared<MemorySettingsStore>();
    std::shared_ptr<painting::Painter> painter = std::make_shared<painting::Painter>(painting::PainterShaders::Default());
    std::shared_ptr<coloring::Book> book = std::make_shared<coloring::Book>(std::vector<coloring::PageMetadata>{coloring::PageMetadata("bench", 0, 0, false)});
    std::shared_ptr<screens::ScreenManager> screens = std::make_shared<screens::ScreenManager>();
    coloring::ColoringScreenParts parts;
    Node* picture = nullptr;

    Screen() {
        Input::SetScreenSize({1080, 1920});
        engine.Scenes().AddToBuild("Main", {});
        container->Bind<ISettingsStore>().FromInstance(store);
        container->BindInterfacesAndSelfTo<painting::Painter, painting::IPainter>().FromInstance(painter);
        container->Bind<coloring::Book>().FromInstance(book);
        container->BindInstance<platform::IHaptics>(std::make_shared<platform::RecordingHaptics>());
        container->BindInterfacesAndSelfTo<app::UserSettings, app::IUserSettings>().FromInstance(std::make_shared<app::UserSettings>(store));
        container->Bind<screens::ScreenManager>().FromInstance(screens);
        // The container is fully bound before the engine gets it, and the screen is built only
        // after Start. A new service the screen needs has to be bound above this line.
        engine.SetInjector(container);
        engine.Start();
        auto& canvas = engine.Scenes().PersistentScene().CreateNode("Canvas");
        canvas.AddComponent<ui::Canvas>();
        canvas.AddComponent<ui::RectTransform>();
        parts = coloring::ColoringScreenBuilder::BuildColoringScreen(canvas);
        // The path must match the node names the builder gives, since ScreenPoint relies on
        // picture not being null.
        picture = canvas.Find("ColoringScreen/Viewport/Picture");
        Step();
    }
    // The scenes are torn down here, while the services their components may use are still alive;
    // the members go only after this body.
    ~Screen() { engine.Scenes().DestroyAllScenes(); }
    // At 1/64 of a second a frame, the 300 frames that the tap benchmark waits come to about 4.7
    // seconds of game time.
    void Step() { engine.Step(1.0 / 64); }
    // Takes a page position from 0 to 1 on both axes and measures it from the picture's middle. On
    // a picture 800 wide, x = 0.75 becomes 200 to the right of the centre. The y axis is not
    // flipped.
    Vec2 ScreenPoint(Vec2 page) const {
        auto* rect = picture->GetComponent<ui::RectTransform>();
        const auto size = rect->Size();
        return rect->LocalToScreen({(page.x - 0.5f) * size.x, (page.y - 0.5f) * size.y});
    }
};

// A pixel centre inside each blob, found from the region map's spans.
std::vector<Vec2> PointsInBlobs(const painting::PageData& page) {
    const auto index = gfx::ColorSpanIndex::Of(*page.MaskTexture());
    std::vector<Vec2> points;
    for (const auto& color : page.AllBlobColors()) {
        std::vector<int> found;
        // The tolerance has to stay below the gap between region colours. Reds of consecutive
        // regions differ by 4 of 255, about 0.016, so 0.01 absorbs rounding without catching a
        // neighbour.
        index->FindNear(color, 0.01f, found);
        // The disc can hide a seed's whole cell, whose colour then has no pixel in the mask. The
        // placeholder keeps the points in step with AllBlobColors, because callers look them up by
        // blob index.
        if (found.empty()) {
            points.emplace_back(0.0f, 0.0f);
            continue;
        }
        const auto& region = index->Regions()[static_cast<std::size_t>(found.at(0))];
        // A point in the middle of a span lies in the region whatever its shape, which a centroid
        // would not guarantee. A span from 10 to 20 on row 7 gives pixel position (15.5, 7.5),
        // divided by the size of the mask.
        const auto& span = region.spans[region.spans.size() / 2];
        points.emplace_back((static_cast<float>(span.x0 + span.x1) / 2 + 0.5f) / static_cast<float>(index->Width()),
                            (static_cast<float>(span.y) + 0.5f) / static_cast<float>(index->Height()));
    }
    return points;
}

void BM_TapToFirstFloodFrame(benchmark::State& state) {
    const auto& bench = BenchPage::Get(2048, 2048);
    // The reference is measured on the same page and in the same run, so the ratio compares times
    // from one machine state.
    const double over = PixmanOverSeconds(bench);
    Screen screen;
    auto& controller = *screen.parts.controller;
    controller.SetPage(app::PageID(0), bench.page);
    for (int i = 0; i < 300; ++i) screen.Step(); // the first highlight's cross-fade is over
    const auto points = PointsInBlobs(*bench.page);
    double total = 0;
    for (auto _ : state) {
        const auto* blob = controller.Tracker().GetFirstNotCompletedBlob(controller.SelectedGroup());
        // No blob means that the selected group has nothing left to paint. The level starts over,
        // and the screen settles again before the next tap.
        if (!blob) {
            state.PauseTiming();
            controller.ResetLevel();
            for (int i = 0; i < 300; ++i) screen.Step();
            state.ResumeTiming();
            continue;
        }
        // The tracker's index must count blobs in the order of AllBlobColors, or the tap would
        // land on another region.
        const auto index = *controller.Tracker().FindBlobIndex(blob->MaskColor());
        const auto start = Clock::now();
        Input::Click(screen.ScreenPoint(points[static_cast<std::size_t>(index)]));
        screen.Step(); // the tap: region found, flood started, progress stored
        screen.Step(); // the flood's first drawn frame
        const double took = Seconds(Clock::now() - start);
        // The registration uses manual time, so this value is what gets reported. The sum is kept
        // as well because the ratio needs the mean.
        state.SetIterationTime(took);
        total += took;
        state.PauseTiming();
        // Ends the flood outside the measured span, so that the next tap does not also pay for
        // drawing this one.
        controller.FinishAnimations();
        state.ResumeTiming();
    }
    state.counters["pixman_over_us"] = over * 1e6;
    // Mean tap time over the time of one OVER, both in seconds: a tap of 3 ms against an OVER of
    // 1.5 ms gives 2.
    state.counters["ratio"] = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) / over : 0;
}

// Opening reads the page as the game's book does: on the game's pool when
// range(0) is 1 (the three images decoded side by side), on the caller alone
// when it is 0.
void BM_OpenPageWith300Painted(benchmark::State& state) {
    // Static, so the pool is built once for both variants and before any timing starts.
    static engine::TaskPool pool;
    engine::TaskPool* reader = state.range(0) ? &pool : nullptr;
    const auto& bench = BenchPage::Get(2048, 2048);
    // The name is fixed, so files left by an earlier run are simply overwritten.
    const auto folder = std::filesystem::temp_directory_path() / "coloring-bench-page";
    std::filesystem::create_directories(folder);
    auto write = [&folder](const char* name, const std::vector<std::uint8_t>& bytes) {
        // The temporary stream closes at the end of the statement, which puts the bytes in the
        // file before anything reads it.
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("main.png", bench.mainPng);
    write("mask.png", bench.maskPng);
    write("lines.png", bench.linePng);
    {
        // The enclosing block closes the stream, so the JSON is complete before PageFile::Read
        // opens it. The size written next must match the one passed to Get.
        std::ofstream json(folder / "page.json");
        json << "{\"width\":2048,\"height\":2048,\"groups\":[";
        const auto& palette = bench.page->Palette();
        for (std::size_t g = 0; g < palette.size(); ++g) {
            json << (g ? "," : "") << "{\"color\":\"" << painting::PageFile::HexColor(palette[g].RepresentingColor()) << "\",\"blobs\":[";
            // Centre, area and remoteness are the same constants for each blob; the mask colour is
            // what ties an entry to its region in mask.png.
            for (std::size_t b = 0; b < palette[g].Blobs().size(); ++b)
                json << (b ? "," : "") << "{\"mask\":\"" << painting::PageFile::HexColor(palette[g].Blobs()[b].MaskColor())
                     << "\",\"center\":[0.5,0.5],\"area\":0.001,\"remoteness\":0.01}";
            json << "]}";
        }
        json << "]}";
    }
    // Decoding the three PNGs, the reference.
    double decode = 0;
    {
        // The reference decodes from memory, one image after another, even when the opening uses
        // the pool, so both variants are set against the same measure.
        constexpr int RUNS = 5;
        const auto start = Clock::now();
        for (int i = 0; i < RUNS; ++i) {
            benchmark::DoNotOptimize(gfx::Png::Decode(bench.mainPng));
            benchmark::DoNotOptimize(gfx::Png::Decode(bench.maskPng));
            benchmark::DoNotOptimize(gfx::Png::Decode(bench.linePng));
        }
        decode = Seconds(Clock::now() - start) / RUNS;
    }
    Screen screen;
    const int blobs = bench.page->BlobCount();
    std::string progress(static_cast<std::size_t>(blobs), '0');
    // One character stands for one blob, with '1' for painted. The page must have at least 300
    // blobs; the default grid gives 400 seeds and the disc, 401 in all.
    for (int i = 0; i < 300; ++i) progress[static_cast<std::size_t>(i)] = '1';
    // Stored before the loop, so the progress is already there when SetPage opens the page.
    screen.store->SetString(coloring::Memory::Key(app::PageID(0)), progress);
    auto& controller = *screen.parts.controller;
    double total = 0;
    for (auto _ : state) {
        // The span covers reading and decoding the files, handing the page to the controller and
        // one frame.
        const auto start = Clock::now();
        auto page = painting::PageFile::Read(folder, reader);
        controller.SetPage(app::PageID(0), page);
        screen.Step(); // the first frame shows it
        const double took = Seconds(Clock::now() - start);
        state.SetIterationTime(took);
        total += took;
        state.PauseTiming();
        // Clears the controller between openings, outside the measured span.
        controller.ClearState();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    state.counters["decode_ms"] = decode * 1e3;
    state.counters["ratio"] = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) / decode : 0;
}

} // namespace

// A fixed count keeps the library from calling the function again with growing counts, which would
// repeat its long set-up.
BENCHMARK(BM_TapToFirstFloodFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_OpenPageWith300Painted)->ArgName("pooled")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
