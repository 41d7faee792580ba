// The painter's passes side by side with memcpy of one full target and with
// pixman compositing the same amount of pixels.

#include "BenchPage.h"
#include "engine/core/TaskPool.h"

#include "engine/gfx/Device.h"
#include "engine/gfx/Png.h"
#include "painting/BaseBrush.h"
#include "painting/Painter.h"

#include <benchmark/benchmark.h>
#include <pixman.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>

using namespace engine;
using namespace engine::gfx;
using namespace painting;

namespace {

double benchNow = 0;

struct Scene {
    const BenchPage& bench;
    Device device;
    Painter painter{PainterShaders::Default(), device};
    std::shared_ptr<Canvas> canvas;
    std::vector<Color> halfColors; // every other region

    Scene(int w, int h, int grid = 20) : bench(BenchPage::Get(w, h, grid)) {
        painter.Clock().SetSource([] { return benchNow; });
        canvas = painter.CreateCanvas(CreateCanvasParameters(bench.page, CanvasLayers::PlaySetup));
        canvas->BackgroundColor = Color::White();
        for (std::size_t i = 0; i < bench.regionColors.size(); i += 2) halfColors.push_back(bench.regionColors[i]);
    }
    // The play state: a highlighted number and half the regions painted.
    void PlayState() {
        const auto& group = bench.page->Palette()[3].BlobColors();
        painter.HighlightBlob(canvas, group, 1);
        painter.FinishAllAnimations(canvas);
        painter.PaintBatch(canvas, halfColors);
    }
};

int W(const benchmark::State& s) { return static_cast<int>(s.range(0)); }
int H(const benchmark::State& s) { return static_cast<int>(s.range(1)); }

void SetBytes(benchmark::State& state, std::int64_t bytesPerIteration) {
    state.SetBytesProcessed(state.iterations() * bytesPerIteration);
}

void BM_Memcpy(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(W(state)) * static_cast<std::size_t>(H(state)) * 4;
    std::vector<std::uint8_t> a(bytes, 1), b(bytes, 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::ClobberMemory();
    }
    SetBytes(state, static_cast<std::int64_t>(bytes));
}

pixman_image_t* Wrap(Texture& t) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, t.Width(), t.Height(), reinterpret_cast<std::uint32_t*>(t.Data()), t.Width() * 4);
}

// One OVER composite of a full target, from a source half opaque, half clear
// (the paint layer of a half-painted page).
void BM_PixmanOver(benchmark::State& state) {
    Scene scene(W(state), H(state));
    scene.PlayState();
    Image dst(W(state), H(state));
    std::memcpy(dst.Data(), scene.bench.page->MainTexture()->Data(), dst.PixelCount() * 4);
    auto* src = Wrap(*scene.canvas->ColorTexture);
    auto* out = Wrap(dst);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, out, 0, 0, 0, 0, 0, 0, W(state), H(state));
        benchmark::ClobberMemory();
    }
    pixman_image_unref(src);
    pixman_image_unref(out);
}

// What pixman takes for the play layers: a fill and three OVER composites
// (picture, paint, lines).
void BM_PixmanPlayLayers(benchmark::State& state) {
    Scene scene(W(state), H(state));
    scene.PlayState();
    Image dst(W(state), H(state));
    Image picture(W(state), H(state));
    std::memcpy(picture.Data(), scene.bench.page->MainTexture()->Data(), picture.PixelCount() * 4);
    Image lines(W(state), H(state));
    std::memcpy(lines.Data(), scene.bench.page->LineTexture()->Data(), lines.PixelCount() * 4);
    auto* out = Wrap(dst);
    auto* pic = Wrap(picture);
    auto* paint = Wrap(*scene.canvas->ColorTexture);
    auto* line = Wrap(lines);
    const pixman_color_t white = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    const pixman_box32_t box = {0, 0, W(state), H(state)};
    for (auto _ : state) {
        pixman_image_fill_boxes(PIXMAN_OP_SRC, out, &white, 1, &box);
        pixman_image_composite32(PIXMAN_OP_OVER, pic, nullptr, out, 0, 0, 0, 0, 0, 0, W(state), H(state));
        pixman_image_composite32(PIXMAN_OP_OVER, paint, nullptr, out, 0, 0, 0, 0, 0, 0, W(state), H(state));
        pixman_image_composite32(PIXMAN_OP_OVER, line, nullptr, out, 0, 0, 0, 0, 0, 0, W(state), H(state));
        benchmark::ClobberMemory();
    }
    for (auto* i : {out, pic, paint, line}) pixman_image_unref(i);
}

// One step of a flood over the 2% region at its widest (the whole region).
void BM_FloodStep(benchmark::State& state) {
    Scene scene(W(state), H(state));
    for (auto _ : state) {
        benchNow = 0;
        auto anim = scene.painter.PaintBlob(scene.canvas, scene.bench.discColor, scene.bench.discCenter, 1);
        anim->Step();
        benchNow = 2;
        anim->Step();
    }
    benchNow = 0;
}

// One pixman OVER of the page's size, from the paint layer of a half-painted
// page onto the picture: the peer the batch is measured against.
struct PixmanOverPeer {
    Image src, dst;
    pixman_image_t* s;
    pixman_image_t* d;
    explicit PixmanOverPeer(const BenchPage& bench)
        : src(bench.page->MainTexture()->Width(), bench.page->MainTexture()->Height()),
          dst(bench.page->MainTexture()->Width(), bench.page->MainTexture()->Height()) {
        std::memcpy(dst.Data(), bench.page->MainTexture()->Data(), dst.PixelCount() * 4);
        std::memcpy(src.Data(), bench.page->MainTexture()->Data(), src.PixelCount() * 4);
        for (int y = 0; y < src.Height() / 2; ++y) std::memset(src.Row(y), 0, static_cast<std::size_t>(src.Width()) * 4);
        s = Wrap(src);
        d = Wrap(dst);
    }
    ~PixmanOverPeer() {
        pixman_image_unref(s);
        pixman_image_unref(d);
    }
    void Run() { pixman_image_composite32(PIXMAN_OP_OVER, s, nullptr, d, 0, 0, 0, 0, 0, 0, dst.Width(), dst.Height()); }
};

double SecondsOf(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times of ours and of the peer, taken side by side in each iteration; the
// counters "ratio" (fastest against fastest) and "ratio_mean" (mean against mean).
struct SideBySide {
    double bestOurs = std::numeric_limits<double>::infinity(), bestPeer = bestOurs, sumOurs = 0, sumPeer = 0;
    void Add(benchmark::State& state, double ours, double peer) {
        state.SetIterationTime(ours);
        bestOurs = std::min(bestOurs, ours);
        bestPeer = std::min(bestPeer, peer);
        sumOurs += ours;
        sumPeer += peer;
    }
    void Report(benchmark::State& state) const {
        state.counters["ratio"] = bestOurs / bestPeer;
        state.counters["ratio_mean"] = sumPeer > 0 ? sumOurs / sumPeer : 0;
    }
};

// A batch of the first `count` regions of a page of grid x grid regions, each
// iteration timed beside one pixman OVER of the page. "ratio" compares the
// fastest of each, "ratio_mean" their means.
void BM_PaintBatch(benchmark::State& state) {
    const int grid = static_cast<int>(state.range(2)), count = static_cast<int>(state.range(3));
    Scene scene(W(state), H(state), grid);
    std::vector<Color> colors(scene.bench.regionColors.begin(), scene.bench.regionColors.begin() + count);
    PixmanOverPeer peer(scene.bench);
    SideBySide times;
    for (auto _ : state) {
        const double batch = SecondsOf([&] { scene.painter.PaintBatch(scene.canvas, colors); });
        const double over = SecondsOf([&] { peer.Run(); });
        times.Add(state, batch, over);
    }
    times.Report(state);
    state.counters["regions"] = static_cast<double>(scene.bench.regionColors.size());
    // The share of the page the batch paints, which its cost should follow.
    const auto& paint = *scene.canvas->ColorTexture;
    const auto painted = std::count_if(paint.Data(), paint.Data() + paint.PixelCount(), [](Pixel p) { return p != 0; });
    state.counters["painted"] = static_cast<double>(painted) / static_cast<double>(paint.PixelCount());
}

void BM_HighlightBlob(benchmark::State& state) {
    Scene scene(W(state), H(state));
    const auto& palette = scene.bench.page->Palette();
    std::size_t group = 0;
    for (auto _ : state) {
        scene.painter.HighlightBlob(scene.canvas, palette[group].BlobColors(), 1);
        scene.painter.FinishAnimation(*scene.canvas->HighlightAnimation);
        group = (group + 1) % palette.size();
    }
}

void BM_RenderPlay(benchmark::State& state) {
    Scene scene(W(state), H(state));
    scene.PlayState();
    for (auto _ : state) benchmark::DoNotOptimize(scene.painter.Render(scene.canvas, scene.canvas->Size(), CanvasLayers::PlaySetup));
}

// The play render timed beside what pixman takes for the same layers (a fill
// and three OVER composites), each iteration; "ratio" compares the fastest of
// each, "ratio_mean" their means, so both meet the same load of the machine.
void BM_RenderPlayVsPixman(benchmark::State& state) {
    Scene scene(W(state), H(state));
    scene.PlayState();
    Image dst(W(state), H(state)), picture(W(state), H(state)), lines(W(state), H(state));
    std::memcpy(picture.Data(), scene.bench.page->MainTexture()->Data(), picture.PixelCount() * 4);
    std::memcpy(lines.Data(), scene.bench.page->LineTexture()->Data(), lines.PixelCount() * 4);
    auto* out = Wrap(dst);
    auto* pic = Wrap(picture);
    auto* paint = Wrap(*scene.canvas->ColorTexture);
    auto* line = Wrap(lines);
    const pixman_color_t white = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    const pixman_box32_t box = {0, 0, W(state), H(state)};
    SideBySide times;
    for (auto _ : state) {
        const double render = SecondsOf([&] { benchmark::DoNotOptimize(scene.painter.Render(scene.canvas, scene.canvas->Size(), CanvasLayers::PlaySetup)); });
        const double pixman = SecondsOf([&] {
            pixman_image_fill_boxes(PIXMAN_OP_SRC, out, &white, 1, &box);
            pixman_image_composite32(PIXMAN_OP_OVER, pic, nullptr, out, 0, 0, 0, 0, 0, 0, W(state), H(state));
            pixman_image_composite32(PIXMAN_OP_OVER, paint, nullptr, out, 0, 0, 0, 0, 0, 0, W(state), H(state));
            pixman_image_composite32(PIXMAN_OP_OVER, line, nullptr, out, 0, 0, 0, 0, 0, 0, W(state), H(state));
            benchmark::ClobberMemory();
        });
        times.Add(state, render, pixman);
    }
    for (auto* i : {out, pic, paint, line}) pixman_image_unref(i);
    times.Report(state);
}

// A new number selected and settled, then the first render of it: what a
// render costs once per selection, with the state it derives from the new
// highlight pattern.
void BM_RenderPlayAfterNewHighlight(benchmark::State& state) {
    Scene scene(W(state), H(state));
    scene.PlayState();
    const auto& palette = scene.bench.page->Palette();
    std::size_t group = 0;
    for (auto _ : state) {
        scene.painter.HighlightBlob(scene.canvas, palette[group].BlobColors(), 1);
        scene.painter.FinishAllAnimations(scene.canvas);
        benchmark::DoNotOptimize(scene.painter.Render(scene.canvas, scene.canvas->Size(), CanvasLayers::PlaySetup));
        group = (group + 1) % palette.size();
    }
}

void BM_RenderPreview(benchmark::State& state) {
    Scene scene(W(state), H(state));
    scene.PlayState();
    for (auto _ : state) benchmark::DoNotOptimize(scene.painter.Render(scene.canvas, scene.canvas->Size(), CanvasLayers::PreviewSetup));
}

std::vector<std::uint8_t> DecodeWithLibpng(const std::vector<std::uint8_t>& bytes) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&png, bytes.data(), bytes.size());
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr);
    return pixels;
}

void BM_DecodeThreePngsLibpng(benchmark::State& state) {
    const auto& bench = BenchPage::Get(W(state), H(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeWithLibpng(bench.mainPng));
        benchmark::DoNotOptimize(DecodeWithLibpng(bench.maskPng));
        benchmark::DoNotOptimize(DecodeWithLibpng(bench.linePng));
    }
}

// Decoding the three images and everything the passes precompute.
void BM_PageSetUp(benchmark::State& state) {
    const auto& bench = BenchPage::Get(W(state), H(state));
    for (auto _ : state) benchmark::DoNotOptimize(PageData::FromPng(bench.mainPng, bench.maskPng, bench.linePng, bench.page->Palette()));
}

// The same on the game's pool: the three images decoded and prepared side by side.
void BM_PageSetUpPooled(benchmark::State& state) {
    const auto& bench = BenchPage::Get(W(state), H(state));
    static engine::TaskPool pool;
    for (auto _ : state)
        benchmark::DoNotOptimize(PageData::FromPng(bench.mainPng, bench.maskPng, bench.linePng, bench.page->Palette(), &pool));
    state.counters["workers"] = static_cast<double>(pool.WorkerCount());
}

// Set-up on the pool timed beside libpng decoding the three images one after
// another, each iteration; "ratio" compares the fastest of each, "ratio_mean"
// their means, so both meet the same load of the machine.
void BM_PageSetUpPooledVsDecode(benchmark::State& state) {
    const auto& bench = BenchPage::Get(W(state), H(state));
    static engine::TaskPool pool;
    SideBySide times;
    for (auto _ : state) {
        const double setUp = SecondsOf([&] {
            benchmark::DoNotOptimize(PageData::FromPng(bench.mainPng, bench.maskPng, bench.linePng, bench.page->Palette(), &pool));
        });
        const double decode = SecondsOf([&] {
            benchmark::DoNotOptimize(DecodeWithLibpng(bench.mainPng));
            benchmark::DoNotOptimize(DecodeWithLibpng(bench.maskPng));
            benchmark::DoNotOptimize(DecodeWithLibpng(bench.linePng));
        });
        times.Add(state, setUp, decode);
    }
    times.Report(state);
    state.counters["workers"] = static_cast<double>(pool.WorkerCount());
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({1024, 2048})->Args({2048, 2048})->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(BM_Memcpy)->Apply(Sizes);
BENCHMARK(BM_PixmanOver)->Apply(Sizes);
BENCHMARK(BM_PixmanPlayLayers)->Apply(Sizes);
BENCHMARK(BM_FloodStep)->Apply(Sizes);
BENCHMARK(BM_PaintBatch)->ArgNames({"w", "h", "grid", "count"})->Args({1024, 2048, 20, 300})->Args({2048, 2048, 20, 300})->Args({2048, 2048, 55, 3000})->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HighlightBlob)->Apply(Sizes);
BENCHMARK(BM_RenderPlay)->Apply(Sizes);
BENCHMARK(BM_RenderPlayAfterNewHighlight)->Apply(Sizes);
BENCHMARK(BM_RenderPreview)->Apply(Sizes);
BENCHMARK(BM_RenderPlayVsPixman)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_DecodeThreePngsLibpng)->Apply(Sizes);
BENCHMARK(BM_PageSetUp)->Apply(Sizes);
BENCHMARK(BM_PageSetUpPooled)->Apply(Sizes);
BENCHMARK(BM_PageSetUpPooledVsDecode)->Apply(Sizes)->UseManualTime();

BENCHMARK_MAIN();

namespace {
// One layer at a time (with the background fill every render does), to see
// where a render's time goes: 0 none, 16 background, 4 highlight, 128
// tutorial, 1 paint, 2 lines.
void BM_RenderLayer(benchmark::State& state) {
    Scene scene(2048, 2048);
    scene.PlayState();
    const auto layers = static_cast<CanvasLayers>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(scene.painter.Render(scene.canvas, scene.canvas->Size(), layers));
}
} // namespace
BENCHMARK(BM_RenderLayer)->Arg(0)->Arg(16)->Arg(4)->Arg(128)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

#include "engine/gfx/AlphaRuns.h"
#include "engine/gfx/ColorSpanIndex.h"
#include "painting/GreyPicture.h"

namespace {
// The parts of page set-up, each on fresh pixels: 0-2 what is derived from
// the region map, the picture and the line art; 3-5 decoding each of them
// (mask, main, lines); 6-8 decoding each with its derived data made row by row.
void BM_SetUpPart(benchmark::State& state) {
    const auto& bench = BenchPage::Get(2048, 2048);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: bench.page->MaskTexture()->Apply(); benchmark::DoNotOptimize(ColorSpanIndex::Of(*bench.page->MaskTexture())); break;
        case 1: bench.page->MainTexture()->Apply(); benchmark::DoNotOptimize(GreyPicture::Of(*bench.page->MainTexture())); break;
        case 2: bench.page->LineTexture()->Apply(); benchmark::DoNotOptimize(AlphaRuns::Of(*bench.page->LineTexture())); break;
        case 3: benchmark::DoNotOptimize(Png::Decode(bench.maskPng)); break;
        case 4: benchmark::DoNotOptimize(Png::Decode(bench.mainPng)); break;
        case 5: benchmark::DoNotOptimize(Png::Decode(bench.linePng)); break;
        case 6: benchmark::DoNotOptimize(PageData::DecodeImage(PageData::Image::Mask, bench.maskPng.data(), bench.maskPng.size())); break;
        case 7: benchmark::DoNotOptimize(PageData::DecodeImage(PageData::Image::Main, bench.mainPng.data(), bench.mainPng.size())); break;
        default: benchmark::DoNotOptimize(PageData::DecodeImage(PageData::Image::Lines, bench.linePng.data(), bench.linePng.size())); break;
        }
    }
}
} // namespace
BENCHMARK(BM_SetUpPart)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);
