// The play render as one sweep of rows against the same passes run band by
// band, pixel for pixel, on a table of pages, canvas states and layer sets.

#include "engine/assets/JsonDocument.h"
#include "engine/core/TaskPool.h"
#include "engine/gfx/AlphaRuns.h"
#include "engine/gfx/ColorSpanIndex.h"
#include "engine/gfx/Device.h"
#include "engine/gfx/Png.h"
#include "painting/GreyPicture.h"
#include "painting/PageFile.h"
#include "painting/Painter.h"
#include "tests/support/GeneratedPage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace engine;
using namespace engine::gfx;
using namespace painting;

namespace {

// The factor 29 is odd, so the red values of regions 0 to 255 are all different and no two of them
// share a mask colour. Blue stays between 71 and 250. Region 10, for example, gives red 290 % 256
// = 34, green 190 and blue 220.
Pixel RegionColor(int region) {
    const auto r = static_cast<std::uint32_t>(region);
    return PackPixel((r * 29) % 256, (r * 13 + 60) % 256, 250 - (r * 3) % 180, 255);
}

// A page of w x h with `regions` regions laid out by region(x, y); the picture
// is opaque unless `translucent`, the line art sparse (soft and opaque pixels)
// or, when `denseLines`, set on most pixels.
std::shared_ptr<PageData> MakePage(int w, int h, int regions, const std::function<int(int, int)>& region, bool translucent, bool denseLines) {
    // Mask and palette both take their colours from RegionColor, which is what ties a palette
    // entry to its pixels. A palette region that region(x, y) never returns is allowed and simply
    // has no pixels.
    auto main = std::make_shared<Image>(w, h), mask = std::make_shared<Image>(w, h), lines = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // One hash per pixel index supplies the picture's colour, the choice of line pixels
            // and their alpha.
            const std::uint32_t n = PixelHash(static_cast<std::uint32_t>(y * w + x) + 11u);
            // In a translucent picture every fifth pixel of a row has alpha 90, and the pattern
            // shifts by two pixels from row to row, so runs of neighbouring pixels mix both kinds.
            main->Row(y)[x] = PackPixel(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF, translucent && (x + 2 * y) % 5 == 0 ? 90 : 255);
            mask->Row(y)[x] = RegionColor(region(x, y));
            const bool set = denseLines ? n % 7 != 0 : n % 17 == 0;
            // About a third of the line pixels are opaque. The others take the hash's top byte as
            // alpha, which can be anything from 0 to 255, so a line pixel may have a colour and
            // yet no coverage.
            lines->Row(y)[x] = set ? PackPixel(15, 20, 25, n % 3 == 0 ? 255 : (n >> 24) & 0xFF) : 0u;
        }
    // Eight regions to a group, rounded up: 36 regions make (36 + 7) / 8 = 5 groups, the last with
    // regions 32 to 35. The group count matters to the sweep test, which highlights the first
    // group and then the last.
    std::vector<BlobGroup> palette((static_cast<std::size_t>(regions) + 7) / 8);
    for (int r = 0; r < regions; ++r) palette[static_cast<std::size_t>(r) / 8].Blobs().emplace_back(ToColor(RegionColor(r)), Vec2(0.5f, 0.5f));
    return AssemblePage(main, mask, lines, std::move(palette));
}

// Holds a way to make the page and not the page itself, so a page is built only when its case
// runs.
struct PageCase {
    std::string name;
    std::function<std::shared_ptr<PageData>()> make;
};

// The table of pages. cells(size, across) numbers square cells by column, wrapped at `across`,
// plus `across` times the row, wrapped at 4. On the grid of 8 px cells all 32 regions have pixels.
// The wide pages are lower than one cell, so only the first row of regions appears: at width 1101
// that is 0 to 8, and from x = 900 the columns start again at region 0, which gives a region two
// separate runs in a row.
std::vector<PageCase> Pages() {
    // Rows of 700 and more pixels take the streaming writes; 64-pixel tiles
    // end inside the row on the odd widths.
    auto cells = [](int size, int across) { return [size, across](int x, int y) { return (x / size) % across + (y / size) % 4 * across; }; };
    return {
        {"small_grid", [&] { return MakePage(64, 32, 32, cells(8, 8), false, false); }},
        {"wide_odd_width", [&] { return MakePage(1101, 37, 36, cells(100, 9), false, false); }},
        {"translucent_picture", [&] { return MakePage(777, 29, 32, cells(97, 8), true, false); }},
        {"dense_line_art", [&] { return MakePage(700, 24, 28, cells(90, 7), false, true); }},
        {"baked_page", [] {
             // Takes the first page that the generated book lists, so the generated pages must
             // exist before this test runs.
             const auto baked = std::filesystem::path(GAME_GENERATED_DIR) / "pages";
             const auto book = JsonDocument::Load(baked / "book.json");
             return PageFile::Read(baked / book->Root()["pages"].Items().at(0).String("asset"));
         }},
    };
}

// Gives an empty string when the textures are equal, otherwise the first differing pixel in row
// order from y = 0, with both packed values as decimal numbers. Sizes are compared first, so
// PixelAt is never asked for a pixel that one of the textures lacks.
std::string FirstDifference(const Texture& a, const Texture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "sizes differ";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y))
                return "at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.PixelAt(x, y)) + " vs " + std::to_string(b.PixelAt(x, y));
    return "";
}

// The host's capabilities with only the vector width replaced, so the devices under comparison
// differ in nothing else here.
DeviceCapabilities WithWideVectors(bool on) {
    auto caps = DeviceCapabilities::Host();
    caps.wideVectors = on;
    return caps;
}

// Painters driven alike: one whose device sweeps rows with 256-bit vectors
// (where the processor has them), one that sweeps with 128-bit vectors only,
// and one whose device runs the passes band by band, 128-bit only.
struct Pair {
    // The devices are declared before the painters that use them, and the painters before the
    // canvases. Members are built in this order and destroyed in reverse, so a device outlives its
    // painter. On a processor without wide vectors `swept` runs the same way as `narrow`.
    Device swept{WithWideVectors(DeviceCapabilities::HostHasWideVectors())}, narrow{WithWideVectors(false)}, banded{WithWideVectors(false)};
    Painter a{PainterShaders::Default(), swept}, n{PainterShaders::Default(), narrow}, b{PainterShaders::Default(), banded};
    std::shared_ptr<Canvas> ca, cn, cb;
    // The one clock of all three painters. Their time sources capture `this`, so a Pair must stay
    // where it was constructed and must not be copied or moved.
    double now = 0;
    explicit Pair(const std::shared_ptr<PageData>& page) {
        // Makes this device the reference: its output is what the two sweeping devices have to
        // match.
        banded.SetRowSweeps(false);
        for (Painter* p : {&a, &n, &b}) p->Clock().SetSource([this] { return now; });
        ca = a.CreateCanvas(CreateCanvasParameters(page, CanvasLayers::PlaySetup));
        cn = n.CreateCanvas(CreateCanvasParameters(page, CanvasLayers::PlaySetup));
        cb = b.CreateCanvas(CreateCanvasParameters(page, CanvasLayers::PlaySetup));
        // An opaque background that is not white, so a layer set that includes the background
        // differs visibly from one that leaves pixels clear.
        ca->BackgroundColor = cn->BackgroundColor = cb->BackgroundColor = Color(0.9f, 0.95f, 1.0f, 1.0f);
    }
    // Runs f on all three painters with their canvases. f is called three times and has to do the
    // same work each time, since any state it carried from one call to the next would make the
    // canvases differ for reasons outside the render.
    template <typename F> void Both(F&& f) {
        f(a, ca);
        f(n, cn);
        f(b, cb);
    }
    // Renders every layer set on the three canvases and compares both sweeps with the bands. The
    // trace names the canvas state and the layer set, since the difference string holds only a
    // position and two values.
    void Expect(const std::string& state) {
        const std::vector<std::pair<std::string, CanvasLayers>> sets = {
            {"play", CanvasLayers::PlaySetup},
            {"preview", CanvasLayers::PreviewSetup},
            {"paint and lines", CanvasLayers::Color | CanvasLayers::Lines},
            {"highlight and lines", CanvasLayers::HintHighlight | CanvasLayers::Lines},
            {"tutorial over background", CanvasLayers::Background | CanvasLayers::TutorialHighlight | CanvasLayers::Color},
            {"highlight, paint and lines", CanvasLayers::HintHighlight | CanvasLayers::Color | CanvasLayers::Lines},
            {"highlight and tutorial", CanvasLayers::HintHighlight | CanvasLayers::TutorialHighlight},
        };
        for (const auto& [name, layers] : sets) {
            SCOPED_TRACE(state + ", " + name);
            // Each painter returns its own target, so the three results stand side by side. They
            // are compared before the next layer set is rendered, which may reuse the targets.
            const auto ta = a.Render(ca, ca->Size(), layers);
            const auto tn = n.Render(cn, cn->Size(), layers);
            const auto tb = b.Render(cb, cb->Size(), layers);
            EXPECT_EQ(FirstDifference(*ta, *tb), "") << "256-bit sweep against bands";
            EXPECT_EQ(FirstDifference(*tn, *tb), "") << "128-bit sweep against bands";
        }
    }
};

// One Pair per page goes through a chain of states, each built on the one before: fresh, half
// painted, highlighted, cross-fading, soft edges, settled. The order counts, because the later
// states need the earlier paint and patterns to be in place.
TEST(PlayRender, OneSweepOfRowsGivesWhatThePassesGiveBandByBand) {
    for (const auto& pageCase : Pages()) {
        SCOPED_TRACE(pageCase.name);
        const auto page = pageCase.make();
        Pair pair(page);
        const auto all = page->AllBlobColors();
        pair.Expect("fresh");
        std::vector<Color> half;
        // Every second colour is painted, so painted and unpainted regions lie side by side.
        for (std::size_t i = 0; i < all.size(); i += 2) half.push_back(all[i]);
        pair.Both([&](Painter& p, const std::shared_ptr<Canvas>& c) { p.PaintBatch(c, half); });
        pair.Expect("half painted");
        const auto& first = page->Palette().front().BlobColors();
        pair.Both([&](Painter& p, const std::shared_ptr<Canvas>& c) {
            p.HighlightBlob(c, first, 1);
            p.FinishAllAnimations(c);
        });
        pair.Expect("highlighted");
        const auto& second = page->Palette().back().BlobColors();
        // This second highlight starts a cross-fade that is left pending. The last state below
        // finishes it.
        pair.Both([&](Painter& p, const std::shared_ptr<Canvas>& c) { p.HighlightBlob(c, second, 1); });
        pair.now = 0.5;
        // No animation is stepped here, so moving `now` alone does not set the mix. The values are
        // written by hand instead, each strictly between its end points except the tint, so that
        // blend, glow and strength all take part in the arithmetic.
        pair.Both([&](Painter&, const std::shared_ptr<Canvas>& c) {
            if (!c->HighlightAnimation->Material()) return;
            auto& m = *c->HighlightAnimation->Material();
            m.SetFloat("_Blend", 0.4f);
            m.SetFloat("_Colored", 1.0f);
            m.SetFloat("_Glow", 0.7f);
            m.SetFloat("_GlowT", 0.5f);
            m.SetFloat("_Alpha", 0.8f);
        });
        pair.Expect("cross-fading, tinted and glowing");
        // Soft edges: paint and pattern pixels of every alpha over a band of
        // rows, so blocks mix clear, opaque and partly covered pixels.
        pair.Both([&](Painter&, const std::shared_ptr<Canvas>& c) {
            // Fills six rows in each texture: from a quarter of the height in the paint, from two
            // thirds in the pattern. On the page 37 rows high these are rows 9 to 14 and 24 to 29.
            for (RenderTarget* t : {c->ColorTexture.get(), c->HighlightTexture.get()}) {
                // The paint's band lies where tiles are not highlighted by the pattern's.
                const int y0 = t == c->ColorTexture.get() ? t->Height() / 4 : t->Height() * 2 / 3;
                const int y1 = std::min(t->Height(), y0 + 6);
                for (int y = y0; y < y1; ++y)
                    for (int x = 0; x < t->Width(); ++x) {
                        // The different offsets, 5 and 9, keep the two textures from getting the
                        // same pixels.
                        const std::uint32_t h = PixelHash(static_cast<std::uint32_t>(y * 977 + x) + (t == c->ColorTexture.get() ? 5u : 9u));
                        // About two thirds of the pixels in the band are replaced and the rest
                        // keep what was there. A fifth of all hashes give alpha 255, the others
                        // their top byte.
                        if (h % 3 != 0) t->Row(y)[x] = PackPixel(h & 0xFF, (h >> 8) & 0xFF, (h >> 16) & 0xFF, h % 5 == 0 ? 255 : (h >> 24) & 0xFF);
                    }
                // These pixels were written straight into the rows, past the painter, so the
                // covered rows, the change mark and the canvas version have to be brought up to
                // date by hand. The covered range is half open, like the loop.
                t->SetRowsCovered(y0, y1);
                t->MarkChanged();
            }
            ++c->Version;
        });
        pair.Expect("soft paint and pattern edges");
        // The cross-fade finished, in the plain style, over the soft pattern.
        pair.now = 2;
        pair.Both([&](Painter& p, const std::shared_ptr<Canvas>& c) {
            // Ends the pending cross-fade first. The plain style is set after it, so that the
            // finish cannot alter these values.
            p.FinishAllAnimations(c);
            if (!c->HighlightAnimation->Material()) return;
            auto& m = *c->HighlightAnimation->Material();
            m.SetFloat("_Colored", 0.0f);
            // With _Glow at 0 the value of _GlowT, still 0.5 from before, should make no
            // difference between the three painters.
            m.SetFloat("_Glow", 0.0f);
            m.SetFloat("_Alpha", 1.0f);
            ++c->Version;
        });
        pair.Expect("settled on the second number, soft edges");
    }
}

// Page set-up that derives its data from the rows as they decode gives what
// deriving it from the finished images gives, with and without the pool.
TEST(PageSetUp, DataMadeWhileDecodingMatchesDataMadeFromTheImages) {
    const auto baked = std::filesystem::path(GAME_GENERATED_DIR) / "pages";
    const auto book = JsonDocument::Load(baked / "book.json");
    const auto folder = baked / book->Root()["pages"].Items().at(0).String("asset");
    // Reads a whole file as bytes. Binary mode matters for PNG data, because text mode may change
    // line ends on some platforms. A file that cannot be opened gives an empty vector.
    auto bytes = [&](const char* name) {
        std::ifstream in(folder / name, std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const auto mainPng = bytes("main.png"), maskPng = bytes("mask.png"), linePng = bytes("lines.png");
    // Fresh copies of the pixels, so nothing derived earlier is reused.
    auto fresh = [](const std::vector<std::uint8_t>& png) { return Png::Decode(png); };
    const auto main = fresh(mainPng), mask = fresh(maskPng), lines = fresh(linePng);
    engine::TaskPool pool(3);
    // A null pool means the set-up runs without helpers. The cast is needed because a braced list
    // in a range-for must have a single element type, and nullptr alone has another.
    for (engine::TaskPool* p : {static_cast<engine::TaskPool*>(nullptr), &pool}) {
        SCOPED_TRACE(p ? "pooled" : "alone");
        const auto page = PageData::FromPng(mainPng, maskPng, linePng, {}, p);
        // Pixels come first: the comparisons of derived data below mean something only if both
        // sides start from equal images.
        EXPECT_EQ(FirstDifference(*page->MainTexture(), *main), "");
        EXPECT_EQ(FirstDifference(*page->MaskTexture(), *mask), "");
        EXPECT_EQ(FirstDifference(*page->LineTexture(), *lines), "");
        // The grey picture.
        const auto grey = GreyPicture::Of(*page->MainTexture());
        // One side is the flag stored with the grey picture, the other a test of the separately
        // decoded image.
        EXPECT_EQ(grey->Opaque(), GreyPicture::IsOpaque(*main));
        // Samples every third row in full width, so both the body and the end of a row are
        // covered.
        for (int y = 0; y < main->Height(); y += 3)
            for (int x = 0; x < main->Width(); ++x)
                ASSERT_EQ(grey->PixelAt(*page->MainTexture(), x, y), GreyPicture::Grey(main->PixelAt(x, y))) << x << "," << y;
        // The region map's spans.
        const auto spans = ColorSpanIndex::Of(*page->MaskTexture());
        // Build makes the index from the separate image's pixels, which gives a reference that
        // does not depend on how the page made its own.
        const auto expected = ColorSpanIndex::Build(*mask);
        ASSERT_EQ(spans->Regions().size(), expected->Regions().size());
        // Regions are paired by position, so their order has to agree as well as their contents.
        for (std::size_t r = 0; r < spans->Regions().size(); ++r) {
            const auto& a = spans->Regions()[r];
            const auto& b = expected->Regions()[r];
            ASSERT_EQ(a.color, b.color) << r;
            ASSERT_EQ(a.pixelCount, b.pixelCount) << r;
            // Equal counts are asserted before the inner loop, which indexes both span lists with
            // the limit of the first.
            ASSERT_EQ(a.spans.size(), b.spans.size()) << r;
            for (std::size_t s = 0; s < a.spans.size(); ++s) ASSERT_EQ(std::tie(a.spans[s].y, a.spans[s].x0, a.spans[s].x1), std::tie(b.spans[s].y, b.spans[s].x0, b.spans[s].x1));
        }
        for (int y = 0; y < mask->Height(); ++y) {
            // The loop below stops at the end of r's row only, so equal run counts are what keeps
            // s inside its own row.
            ASSERT_EQ(spans->RunCount(y, y + 1), expected->RunCount(y, y + 1)) << y;
            for (const auto *r = spans->RowBegin(y), *s = expected->RowBegin(y); r != spans->RowEnd(y); ++r, ++s) ASSERT_EQ(std::tie(r->x1, r->region), std::tie(s->x1, s->region));
        }
        // The line art's runs.
        const auto runs = AlphaRuns::Of(*page->LineTexture());
        const auto expectedRuns = AlphaRuns::Of(*lines);
        // The line art may have no runs object at all. Both sides must then agree on that, and the
        // row comparison is skipped.
        ASSERT_EQ(!runs, !expectedRuns);
        if (runs) {
            for (int y = 0; y < lines->Height(); ++y) {
                ASSERT_EQ(runs->RowEnd(y) - runs->RowBegin(y), expectedRuns->RowEnd(y) - expectedRuns->RowBegin(y)) << y;
                const std::size_t n = static_cast<std::size_t>(runs->RowEnd(y) - runs->RowBegin(y));
                for (std::size_t i = 0; i < n; ++i)
                    ASSERT_EQ(std::tie(runs->RowBegin(y)[i].x0, runs->RowBegin(y)[i].x1), std::tie(expectedRuns->RowBegin(y)[i].x0, expectedRuns->RowBegin(y)[i].x1));
            }
        }
    }
}

} // namespace
