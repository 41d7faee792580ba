// Checks over every page the build baked for the shipped book.

#include "engine/assets/JsonDocument.h"
#include "engine/gfx/Device.h"
#include "painting/BaseBrush.h"
#include "painting/PageFile.h"
#include "painting/Painter.h"
#include "painting/Utility.h"
#include "tools/page_baker/BakeSettings.h"
#include "tools/page_baker/MaskColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace painting;

namespace {

const std::filesystem::path PAGES = std::filesystem::path(GAME_GENERATED_DIR) / "pages";
const std::filesystem::path ART = std::filesystem::path(GAME_CONTENT_DIR) / "art" / "pages";

struct BookEntry {
    std::string asset;
    int blobCount;
};

std::vector<BookEntry> Book() {
    std::vector<BookEntry> entries;
    const auto doc = engine::JsonDocument::Load(PAGES / "book.json");
    for (const auto& page : doc->Root()["pages"].Items()) entries.push_back({page.String("asset"), page.Int("blobCount")});
    return entries;
}

std::uint32_t Packed(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16;
}

// Pairs of regions (blob indices) whose pixels come within three pixels of
// each other in the mask: the ones a sample may blend.
std::vector<std::pair<int, int>> Neighbours(const PageData& page) {
    const auto& mask = *page.MaskTexture();
    std::map<std::uint32_t, int> index;
    int i = 0;
    for (const auto& c : page.AllBlobColors()) index[Packed(c)] = i++;
    const int w = mask.Width(), h = mask.Height();
    // The blob index of every pixel (-1 outside regions), found once; runs of
    // one colour reuse the last lookup.
    std::vector<int> ids(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), -1);
    std::uint32_t lastPixel = 0;
    int lastId = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto p = mask.PixelAt(x, y);
            if ((p >> 24) == 0) continue;
            if (p != lastPixel) {
                const auto it = index.find(p & 0xffffff);
                lastId = it == index.end() ? -2 : it->second;
                lastPixel = p;
            }
            ids[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = lastId;
        }
    }
    auto at = [&](int x, int y) { return ids[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]; };
    std::set<std::pair<int, int>> pairs;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int a = at(x, y);
            if (a < 0) continue;
            // Only pixels at a region's edge can lie near another region.
            if (x > 0 && x + 1 < w && y > 0 && y + 1 < h && at(x - 1, y) == a && at(x + 1, y) == a && at(x, y - 1) == a && at(x, y + 1) == a) continue;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const int px = x + dx, py = y + dy;
                    if (px < 0 || py < 0 || px >= w || py >= h) continue;
                    const int b = at(px, py);
                    if (b >= 0 && b != a) pairs.emplace(std::min(a, b), std::max(a, b));
                }
        }
    }
    return {pairs.begin(), pairs.end()};
}

} // namespace

TEST(ShippedPages, TheBookHoldsEveryBakedPageWithItsRegionCount) {
    const auto book = Book();
    EXPECT_GE(book.size(), 36u);
    std::set<std::string> art;
    for (const auto& entry : std::filesystem::directory_iterator(ART))
        if (entry.path().extension() == ".svg") art.insert(entry.path().stem().string());
    std::set<std::string> listed;
    for (const auto& entry : book) {
        listed.insert(entry.asset);
        const auto header = PageFile::ReadHeader(PAGES / entry.asset / "page.json");
        int blobs = 0;
        for (const auto& g : header.palette) blobs += static_cast<int>(g.Blobs().size());
        EXPECT_EQ(entry.blobCount, blobs) << entry.asset;
    }
    EXPECT_EQ(listed, art) << "every page of the art is in the book, once";
}

// The pages of the book, for one test per page; none when the book cannot be
// read (the test above reports that).
std::vector<std::string> BookAssets() {
    std::vector<std::string> assets;
    try {
        for (const auto& entry : Book()) assets.push_back(entry.asset);
    } catch (const std::exception&) {
    }
    return assets;
}

class ShippedPage : public ::testing::TestWithParam<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedPage);

TEST_P(ShippedPage, HasDistinctSafeMaskColoursAndLabelsInTheirRegions) {
    const std::string asset = GetParam();
    const auto page = PageFile::Read(PAGES / asset);
    page_baker::BakeSettings settings;
    if (std::filesystem::exists(ART / (asset + ".bake.json"))) settings = page_baker::BakeSettings::Read(ART / (asset + ".bake.json"));

    EXPECT_GE(page->BlobCount(), 20);
    EXPECT_LE(page->BlobCount(), 300);
    EXPECT_GE(page->Palette().size(), 1u);
    EXPECT_LE(page->Palette().size(), static_cast<std::size_t>(settings.maxGroups));

    // Three tolerances apart, and no blend of neighbours selecting a third region.
    std::vector<std::uint32_t> colors;
    for (const auto& c : page->AllBlobColors()) colors.push_back(Packed(c));
    const auto faults = page_baker::MaskColors::Check(colors, Neighbours(*page));
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << (faults.empty() ? std::string() : faults.front());

    // The bilinear sample at each label centre, as a tap there reads it, names its own region.
    int index = 0;
    for (const auto& group : page->Palette()) {
        EXPECT_LE(group.Blobs().size(), 32u);
        for (const auto& blob : group.Blobs()) {
            const auto sample = page->MaskTexture()->Sample(blob.CenterPosition().x, blob.CenterPosition().y);
            EXPECT_EQ(page->FindBlobIndex(sample), index) << "label of region " << index;
            EXPECT_GT(blob.AreaSize(), 0);
            EXPECT_GT(blob.CenterPositionRemoteness(), 0);
            ++index;
        }
    }
}

// A number's swatch shows the colour its regions take when painted: painting
// reveals the finished picture, so a good share of the number's pixels show
// the swatch's colour there (the bow of the teddy bear paints pure red, and its
// swatch is that red, not the dark orange of the colour box it was grouped by).
TEST_P(ShippedPage, EveryNumbersSwatchIsTheColourItsRegionsPaint) {
    const auto page = PageFile::Read(PAGES / GetParam());
    const auto& mask = *page->MaskTexture();
    const auto& main = *page->MainTexture();
    std::map<std::uint32_t, std::size_t> groupOfMask;
    const auto& palette = page->Palette();
    for (std::size_t g = 0; g < palette.size(); ++g)
        for (const auto& c : palette[g].BlobColors()) groupOfMask[Packed(c)] = g;
    std::vector<std::size_t> pixels(palette.size()), matching(palette.size());
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            const auto m = mask.PixelAt(x, y);
            if ((m >> 24) == 0) continue;
            const auto it = groupOfMask.find(m & 0xffffff);
            if (it == groupOfMask.end()) continue;
            // The picture as it shows over the white page.
            const auto p = main.PixelAt(x, y);
            const double a = static_cast<double>(p >> 24) / 255;
            auto channel = [&](int shift) { return static_cast<double>((p >> shift) & 0xff) / 255 * a + (1 - a); };
            const engine::Color& swatch = palette[it->second].RepresentingColor();
            const double distance = std::hypot(channel(0) - swatch.r, channel(8) - swatch.g, channel(16) - swatch.b);
            ++pixels[it->second];
            if (distance < 0.06) ++matching[it->second];
        }
    }
    for (std::size_t g = 0; g < palette.size(); ++g) {
        const auto& swatch = palette[g].RepresentingColor();
        EXPECT_GE(static_cast<double>(matching[g]), 0.25 * static_cast<double>(pixels[g]))
            << "number " << g + 1 << ": its swatch " << swatch.r << ", " << swatch.g << ", " << swatch.b << " shows on " << matching[g] << " of "
            << pixels[g] << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(Book, ShippedPage, ::testing::ValuesIn(BookAssets()), [](const auto& info) { return info.param; });

TEST(ShippedPages, APageOpenedThroughThePageFileIsPaintedRegionByRegion) {
    const auto book = Book();
    ASSERT_FALSE(book.empty());
    double now = 0;
    engine::gfx::Device device;
    Painter painter(PainterShaders::Default(), device);
    painter.Clock().SetSource([&] { return now; });
    const auto page = PageFile::Read(PAGES / book.front().asset);
    auto canvas = painter.CreateCanvas(CreateCanvasParameters(page, CanvasLayers::PlaySetup));
    const auto& main = *page->MainTexture();
    auto pixelOf = [&](const Blob& blob) {
        return std::pair{static_cast<int>(blob.CenterPosition().x * static_cast<float>(main.Width())),
                         static_cast<int>(blob.CenterPosition().y * static_cast<float>(main.Height()))};
    };
    std::vector<Blob> blobs;
    for (const auto& g : page->Palette())
        for (const auto& b : g.Blobs()) blobs.push_back(b);

    // A tap at each label centre finds its region; painting it reveals the
    // picture there and leaves the regions not yet painted clean.
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        const auto tapped = page->FindBlobIndex(page->MaskTexture()->Sample(blobs[i].CenterPosition().x, blobs[i].CenterPosition().y));
        ASSERT_EQ(tapped, static_cast<int>(i));
        auto animation = painter.PaintBlob(canvas, blobs[i].MaskColor(), blobs[i].CenterPosition(), 0.5f);
        animation->Step();
        now += 1;
        while (animation->Step()) {
        }
        const auto [x, y] = pixelOf(blobs[i]);
        EXPECT_EQ(canvas->ColorTexture->PixelAt(x, y), main.PixelAt(x, y)) << "region " << i;
        if (i + 1 < blobs.size()) {
            const auto [nx, ny] = pixelOf(blobs[i + 1]);
            EXPECT_EQ(canvas->ColorTexture->PixelAt(nx, ny), 0u) << "region " << i + 1 << " before its tap";
        }
    }
}
