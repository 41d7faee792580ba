// The painter's fast passes against the rules they must keep, pixel for pixel,
// on a table of pages: small tangled region maps built here and a baked page of
// the shipped book.

#include "engine/assets/JsonDocument.h"
#include "engine/gfx/Device.h"
#include "engine/gfx/ShaderProperty.h"
#include "painting/BaseBrush.h"
#include "painting/PageFile.h"
#include "painting/Painter.h"
#include "painting/Utility.h"
#include "tests/support/GeneratedPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

using namespace engine;
using namespace engine::gfx;
using namespace painting;

namespace {

Pixel RegionColor(int region) {
    const auto r = static_cast<std::uint32_t>(region);
    return PackPixel((r * 37) % 256, (r * 11 + 40) % 256, 255 - (r * 5) % 200, 255);
}

// A page of w x h whose region map is region(x, y); the picture has a colour per
// pixel (some of it translucent), the line art a few opaque and soft pixels.
std::shared_ptr<PageData> MakePage(int w, int h, int regions, const std::function<int(int, int)>& region) {
    auto main = std::make_shared<Image>(w, h), mask = std::make_shared<Image>(w, h), lines = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t n = PixelHash(static_cast<std::uint32_t>(y * w + x));
            main->Row(y)[x] = PackPixel(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF, (x + y) % 7 == 0 ? 128 : 255);
            mask->Row(y)[x] = RegionColor(region(x, y));
            lines->Row(y)[x] = (n % 13 == 0) ? PackPixel(10, 10, 10, (n >> 24) & 0xFF) : 0u;
        }
    }
    std::vector<BlobGroup> palette((static_cast<std::size_t>(regions) + 15) / 16);
    for (int r = 0; r < regions; ++r) palette[static_cast<std::size_t>(r) / 16].Blobs().emplace_back(ToColor(RegionColor(r)), Vec2(0.5f, 0.5f));
    return AssemblePage(main, mask, lines, std::move(palette));
}

struct PageCase {
    std::string name;
    std::function<std::shared_ptr<PageData>()> make;
};

const std::filesystem::path BAKED = std::filesystem::path(GAME_GENERATED_DIR) / "pages";

std::shared_ptr<PageData> BakedPage() {
    const auto book = JsonDocument::Load(BAKED / "book.json");
    return PageFile::Read(BAKED / book->Root()["pages"].Items().at(0).String("asset"));
}

std::vector<PageCase> Pages() {
    return {
        {"stripes", [] { return MakePage(67, 41, 5, [](int x, int y) { return (x + 3 * y) % 5; }); }},
        {"one_pixel_checker", [] { return MakePage(64, 48, 2, [](int x, int y) { return (x + y) & 1; }); }},
        {"scattered_fragments", [] { return MakePage(96, 80, 40, [](int x, int y) { return static_cast<int>(PixelHash(static_cast<std::uint32_t>((x / 3) * 977 + (y / 2))) % 40); }); }},
        {"spiral_rings", [] { return MakePage(90, 90, 23, [](int x, int y) {
             const int dx = x - 45, dy = y - 45;
             return ((dx * dx + dy * dy) / 37 + (dx > 0 ? 7 : 0) + (dy > 0 ? 3 : 0)) % 23;
         }); }},
        {"baked_page", BakedPage},
        // Regions one or two pixels wide, a thousand of them, some colours
        // close to others and some naming no pixel.
        {"many_small_regions", [] { return MakePage(160, 120, 1000, [](int x, int y) { return static_cast<int>(PixelHash(static_cast<std::uint32_t>((x / 2) * 131 + y * 7919)) % 1000); }); }},
        // Every row crosses every region.
        {"columns", [] { return MakePage(100, 30, 12, [](int x, int) { return x * 12 / 100; }); }},
        // Regions along each edge of the page, with a pattern inside.
        {"edge_regions", [] { return MakePage(50, 40, 10, [](int x, int y) {
             if (x == 0) return 0;
             if (x == 49) return 1;
             if (y == 0) return 2;
             if (y == 39) return 3;
             return (x / 7 + y / 5) % 6 + 4;
         }); }},
        {"one_row", [] { return MakePage(70, 1, 6, [](int x, int) { return (x / 3) % 6; }); }},
        {"one_column", [] { return MakePage(1, 70, 6, [](int, int y) { return (y / 4 + y / 9) % 6; }); }},
    };
}

// What the batch must leave: every pixel whose region colour lies within the
// comparison tolerance of a listed colour shows the picture, others keep what
// they had.
void ExpectedBatch(const PageData& page, const Texture& before, const std::vector<Color>& colors, Image& expected) {
    const int w = before.Width(), h = before.Height();
    const float limit = Utility::ComparisonAccuracy * 255.0f * Utility::ComparisonAccuracy * 255.0f;
    std::unordered_map<Pixel, bool> listed; // by region colour
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Pixel region = page.MaskTexture()->PixelAt(x, y);
            auto [it, added] = listed.try_emplace(region, false);
            if (added) it->second = std::any_of(colors.begin(), colors.end(), [&](const Color& c) { return ColorDistance2(region, c) < limit; });
            expected.Row(y)[x] = it->second ? page.MainTexture()->PixelAt(x, y) : before.PixelAt(x, y);
        }
    }
}

// The first pixel where two textures differ, or "" when they are equal.
std::string FirstDifference(const Texture& a, const Texture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "sizes differ";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y))
                return "at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.PixelAt(x, y)) + " vs " + std::to_string(b.PixelAt(x, y));
    return "";
}

// Every non-zero pixel of a render target lies in a tile marked covered, so
// passes that skip clear tiles miss nothing.
void ExpectCoverageHoldsPaint(const RenderTarget& target, const std::string& what) {
    for (int y = 0; y < target.Height(); ++y) {
        const std::uint8_t* tiles = target.CoverageRow(y);
        ASSERT_NE(tiles, nullptr);
        for (int x = 0; x < target.Width(); ++x) {
            if (target.PixelAt(x, y) != 0 && !tiles[x / Texture::COVERAGE_TILE]) {
                ADD_FAILURE() << what << ": paint at " << x << "," << y << " in a tile marked clear";
                return;
            }
        }
    }
}

struct FastPathTest : ::testing::Test {
    Device device;
    Painter painter{PainterShaders::Default(), device};
    double now = 0;
    FastPathTest() { painter.Clock().SetSource([this] { return now; }); }
};

TEST_F(FastPathTest, BatchPaintsExactlyTheListedRegionsOnEveryPage) {
    for (const auto& pageCase : Pages()) {
        SCOPED_TRACE(pageCase.name);
        const auto page = pageCase.make();
        const auto all = page->AllBlobColors();
        const int n = static_cast<int>(all.size());
        auto pick = [&](int step, int offset, int count) {
            std::vector<Color> out;
            for (int i = offset; i < n && static_cast<int>(out.size()) < count; i += step) out.push_back(all[static_cast<std::size_t>(i)]);
            return out;
        };
        // A colour near a region's but not on it (within the tolerance), one that
        // names nothing, and a region listed twice.
        Color near = all.front();
        near.r = std::min(1.0f, near.r + 1.5f / 255.0f);
        std::vector<Color> mixed = pick(3, 1, 40);
        mixed.push_back(near);
        mixed.push_back({0.123f, 0.456f, 0.789f, 1});
        mixed.push_back(mixed.front());
        // Most of the regions, with one or a few left out (the batch then
        // walks the holes in its rows).
        auto allBut = [&](int step) {
            std::vector<Color> out;
            for (int i = 0; i < n; ++i)
                if (i % step != step / 2) out.push_back(all[static_cast<std::size_t>(i)]);
            return out;
        };
        std::vector<Color> allButOne = all;
        allButOne.erase(allButOne.begin() + n / 2);
        const std::vector<std::pair<std::string, std::vector<Color>>> batches = {
            {"one", pick(1, n / 2, 1)},        {"sixteen", pick(1, 0, 16)},   {"seventeen", pick(2, 0, 17)},
            {"every other", pick(2, 0, n)},     {"all", all},                  {"mixed", mixed},
            {"none", {}},                       {"all but one", allButOne},    {"all but every tenth", allBut(10)},
            {"all but every third", allBut(3)}, {"nothing named", {{0.123f, 0.456f, 0.789f, 1}}},
        };
        for (const auto& [what, colors] : batches) {
            SCOPED_TRACE(what);
            auto canvas = painter.CreateCanvas(CreateCanvasParameters(page, CanvasLayers::PlaySetup));
            // Paint from before stays where the batch does not reach.
            painter.PaintBatch(canvas, pick(5, 2, n));
            Image before(canvas->Size().x, canvas->Size().y);
            std::memcpy(before.Data(), canvas->ColorTexture->Data(), before.PixelCount() * sizeof(Pixel));
            Image expected(before.Width(), before.Height());
            ExpectedBatch(*page, before, colors, expected);
            device.ResetStats();
            painter.PaintBatch(canvas, colors);
            EXPECT_EQ(device.Stats().passes, static_cast<std::int64_t>((colors.size() + 15) / 16));
            EXPECT_EQ(FirstDifference(*canvas->ColorTexture, expected), "");
            ExpectCoverageHoldsPaint(*canvas->ColorTexture, what);
        }
    }
}

// A group that mixes batch passes, which fuse, with passes that do not runs
// them in their order: the target ends as the same blits one by one leave it.
TEST_F(FastPathTest, GroupedBatchPassesKeepTheirPlaceAmongOtherPasses) {
    const auto page = Pages().at(2).make();
    const auto shaders = PainterShaders::Default();
    const auto all = page->AllBlobColors();
    auto batch = [&](int from) {
        Material m(shaders.BatchShader);
        m.SetTexture("_MaskTex", page->MaskTexture());
        std::vector<Color> chunk;
        for (int i = from; i < from + 16 && i < static_cast<int>(all.size()); ++i) chunk.push_back(all[static_cast<std::size_t>(i)]);
        m.SetColorArray(engine::gfx::ShaderProperty::ID("_MaskColors"), chunk);
        return m;
    };
    Material fill(shaders.BackgroundShader), over(shaders.LineShader);
    fill.SetColor("_Color", Color(0.2f, 0.4f, 0.6f, 0.5f));
    const Material first = batch(0), second = batch(16), third = batch(8);
    auto run = [&](RenderTarget& target) {
        device.Blit(*page->MainTexture(), target, fill);
        device.Blit(*page->MainTexture(), target, first);
        device.Blit(*page->MainTexture(), target, second);
        device.Blit(*page->LineTexture(), target, over);
        device.Blit(*page->MainTexture(), target, third);
        device.Blit(*page->MainTexture(), target, first);
        device.Blit(*page->LineTexture(), target, over);
    };
    const int w = page->MainTexture()->Width(), h = page->MainTexture()->Height();
    auto alone = device.CreateRenderTarget(w, h, Canvas::TextureFormat());
    auto grouped = device.CreateRenderTarget(w, h, Canvas::TextureFormat());
    run(*alone);
    device.ResetStats();
    device.BeginPassGroup(*grouped);
    run(*grouped);
    device.EndPassGroup();
    EXPECT_EQ(device.Stats().passes, 7);
    EXPECT_EQ(FirstDifference(*grouped, *alone), "");
}

} // namespace
