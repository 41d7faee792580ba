/*
 * Checks the pixel layer: sampling an Image, sending it through PNG and back, indexing its
 * colours, blending rows and wrapping it in a Sprite. Expected values are worked by hand, read
 * from the same bytes by libpng, or taken from a slow scan that the fast routine must equal. Row 0
 * is the bottom of an Image, while PNG stores its top row first. Colour distances are squared and
 * counted in 8-bit steps, 255 to a full channel. Random input starts from fixed seeds, so a
 * failing run can be repeated.
 */
#include "engine/gfx/ColorSpanIndex.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/Sprite.h"
#include "tests/support/CraftedPng.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace engine;
using namespace engine::gfx;

namespace {
void ExpectColorNear(const Color& a, const Color& b, float eps = 1.0f / 255.0f) {
    EXPECT_NEAR(a.r, b.r, eps);
    EXPECT_NEAR(a.g, b.g, eps);
    EXPECT_NEAR(a.b, b.b, eps);
    EXPECT_NEAR(a.a, b.a, eps);
}
} // namespace

TEST(Image, BilinearSampleMixesTexelCentresAndClampsAtEdges) {
    Image image(2, 1);
    image.SetPixel(0, 0, Color::Black());
    image.SetPixel(1, 0, Color::White());
    // With two texels across, the centres lie at u = 0.25 and 0.75: u * 2 - 0.5 gives 0 and 1, one
    // texel unmixed. At u = 0.5 it gives 0.5, an even mix of both.
    ExpectColorNear(image.Sample(0.25f, 0.5f), Color::Black());
    ExpectColorNear(image.Sample(0.75f, 0.5f), Color::White());
    ExpectColorNear(image.Sample(0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Outside 0 to 1 the nearest edge texel serves. With a single row, v cannot change the colour.
    ExpectColorNear(image.Sample(-1.0f, 3.0f), Color::Black());
    ExpectColorNear(image.Sample(2.0f, -3.0f), Color::White());
}

TEST(Png, RoundTripKeepsPixelsAndTheFilesTopRowIsTheTopOfTheImage) {
    Image image(3, 2);
    image.SetPixel(0, 0, Color(1, 0, 0, 1));
    image.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
    // Green under zero alpha must survive too, so neither side may premultiply or clear the colour
    // of transparent pixels.
    image.SetPixel(1, 1, Color(0, 1, 0, 0));
    const auto bytes = Png::Encode(image);

    auto decoded = Png::Decode(bytes);
    ASSERT_EQ(decoded->Width(), 3);
    ASSERT_EQ(decoded->Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(decoded->PixelAt(x, y), image.PixelAt(x, y)) << x << "," << y;

    // Read the file with libpng alone: its first row is our top row (y = 1).
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
    // The format is chosen between the two read calls and before PNG_IMAGE_SIZE, which depends on
    // it: 3 x 2 pixels of 4 bytes make 24.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> raw(PNG_IMAGE_SIZE(png));
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, raw.data(), 0, nullptr));
    // Byte 10 is the blue of the third pixel in the file's first row, (2, 1) in the image; byte 12
    // is the red of the second row's first pixel, (0, 0). Without the row flip both checks would
    // fail.
    EXPECT_EQ(raw[2 * 4 + 2], 255); // top-right is blue
    EXPECT_EQ(raw[3 * 4 + 0], 255); // bottom-left (second row) is red
}

TEST(Png, BadDataFailsWithAnError) {
    const std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
    EXPECT_THROW(Png::Decode(junk), std::runtime_error);
}

TEST(Png, AnImageLargerThanTheLimitIsRefusedBeforeItIsRead) {
    // The crafted file is sound: at its own size it reads.
    EXPECT_EQ(Png::Decode(PngClaimingSize(1, 1))->Width(), 1);
    struct Case {
        std::uint32_t width, height;
    };
    // The first two go one past the limit on one side with just 8193 pixels in all, so a limit on
    // area alone would let them in. The last two have 10^10 and 10^12 pixels, more than 32 bits
    // can count, so a wrapped product could look small.
    for (const Case c : {Case{8193, 1}, Case{1, 8193}, Case{100000, 100000}, Case{1000000, 1000000}}) {
        try {
            Png::Decode(PngClaimingSize(c.width, c.height), "pages/cat/main.png");
            ADD_FAILURE() << c.width << " x " << c.height << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "PNG image of pages/cat/main.png is " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                                                 " pixels, larger than 8192 x 8192: not read");
        }
    }
    const auto file = std::filesystem::temp_directory_path() / "huge-claim.png";
    {
        const auto bytes = PngClaimingSize(20000, 20000);
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before Load opens the file.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    try {
        Png::Load(file);
        ADD_FAILURE() << "the file was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file.string() + " is 20000 x 20000 pixels"), std::string::npos) << e.what();
    }
    std::filesystem::remove(file);
}

TEST(ColorSpanIndex, GroupsRunsByColourWithBoundsAndRebuildsAfterAChange) {
    Image image(4, 3);
    const Color a(1, 0, 0, 1), b(0, 1, 0, 1);
    image.Fill(b);
    image.SetPixel(1, 0, a);
    image.SetPixel(2, 0, a);
    image.SetPixel(3, 2, a);
    image.Apply();
    auto index = ColorSpanIndex::Of(image);
    // Regions come in colour order, red compared first, then green, blue and alpha: (0, 255, 0)
    // precedes (255, 0, 0), so the red region is number 1.
    ASSERT_EQ(index->Regions().size(), 2u);
    const auto& ra = index->Regions()[1];
    EXPECT_EQ(ra.color, ToPixel(a));
    EXPECT_EQ(ra.pixelCount, 3);
    // Bounds include both ends, while a span's x1 is one past its last pixel: the span over x = 1
    // and 2 has x1 = 3, but maxX is 3 because of the lone pixel at (3, 2).
    EXPECT_EQ(ra.minX, 1);
    EXPECT_EQ(ra.maxX, 3);
    EXPECT_EQ(ra.minY, 0);
    EXPECT_EQ(ra.maxY, 2);
    ASSERT_EQ(ra.spans.size(), 2u);
    EXPECT_EQ(ra.spans[0].x0, 1);
    EXPECT_EQ(ra.spans[0].x1, 3);
    EXPECT_EQ(index->Regions()[0].pixelCount, 9);
    EXPECT_EQ(ColorSpanIndex::Of(image), index) << "kept while the pixels are unchanged";

    std::vector<int> found;
    index->FindNear(Color(1, 0.005f, 0, 1), 0.01f, found);
    EXPECT_EQ(found, std::vector<int>{1});

    image.Fill(a);
    auto rebuilt = ColorSpanIndex::Of(image);
    EXPECT_NE(rebuilt, index);
    EXPECT_EQ(rebuilt->Regions().size(), 1u);
}

// The lookup and the row runs of the span index against plain scans, on a map
// of colours crowded within the tolerance of each other, at the channel ends too.
TEST(ColorSpanIndex, FindNearAndRowRunsMatchAPlainScan) {
    const int w = 61, h = 37;
    Image image(w, h);
    std::uint32_t seed = 11;
    // Unsigned overflow wraps by definition. The low bits of such a generator repeat quickly, so
    // level and the pixel loop shift down to higher ones.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const std::uint32_t levels[] = {0, 1, 2, 3, 5, 128, 129, 131, 252, 253, 254, 255};
    auto level = [&] { return levels[(next() >> 16) % 12]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Row(y)[x] = (next() >> 20) % 3 == 0 && x > 0 ? image.Row(y)[x - 1] : PackPixel(level(), level(), level(), level());
    image.Apply();
    const auto index = ColorSpanIndex::Of(image);
    const auto& regions = index->Regions();
    for (int y = 0; y < h; ++y) {
        int x = 0;
        // A run is taken to begin where the previous one ended. ASSERT_LT demands that it moves x
        // on, so an empty or misordered run stops the test, and x must land on w after the last.
        for (const auto* run = index->RowBegin(y); run != index->RowEnd(y); ++run) {
            ASSERT_LT(x, run->x1);
            for (; x < run->x1; ++x) ASSERT_EQ(image.PixelAt(x, y), regions[static_cast<std::size_t>(run->region)].color) << x << "," << y;
        }
        EXPECT_EQ(x, w) << "the runs of row " << y << " tile it";
    }
    for (const float tolerance : {0.01f, 0.004f, 0.05f}) {
        // Tolerance is in channel units, the distance in squared steps: 0.01 becomes 2.55 steps
        // and a limit of about 6.5, 0.004 a limit of about 1.04.
        const float limit = tolerance * 255.0f * tolerance * 255.0f;
        for (int q = 0; q < 400; ++q) {
            // Red is shifted by -0.004 to +0.004, about one step, so queries fall between the
            // 8-bit levels and can pass below 0 or above 1.
            const Color c(static_cast<float>(level()) / 255.0f + static_cast<float>(next() % 9) / 1000.0f - 0.004f,
                          static_cast<float>(level()) / 255.0f, static_cast<float>(level()) / 255.0f, static_cast<float>(level()) / 255.0f);
            std::vector<int> found, expected;
            index->FindNear(c, tolerance, found);
            for (std::size_t r = 0; r < regions.size(); ++r)
                if (ColorDistance2(regions[r].color, c) < limit) expected.push_back(static_cast<int>(r));
            // The order is left open here: expected is built in ascending region number and found
            // is sorted to match. A region listed twice still fails.
            std::sort(found.begin(), found.end());
            EXPECT_EQ(found, expected) << c.r << " " << c.g << " " << c.b << " " << c.a << " within " << tolerance;
        }
    }
}

// Colours named exactly (as a palette names a region's) are found by their
// pixel when no other region crowds them, and searched for otherwise: either way
// the lookup finds what a plain scan finds, in the order of the colours. The
// map holds lone colours, pairs just inside and just outside the crowd distance
// (squared distances 15, 16 and 17), colours at the channel ends and colours
// one step apart.
TEST(ColorSpanIndex, FindNearOfExactColoursMatchesAPlainScanAtTheCrowdDistance) {
    // In the last line, (64, 64, 64, 255) and (67, 66, 65, 254) are 9 + 4 + 1 + 1 = 15 apart, the
    // nearest pair to the crowd distance from inside.
    const std::vector<Pixel> colors = {
        PackPixel(10, 10, 10, 255),  PackPixel(90, 40, 200, 255),  PackPixel(93, 41, 202, 255), // 9 + 1 + 4 = 14
        PackPixel(150, 60, 0, 255),  PackPixel(154, 60, 0, 255),                                 // 16: just outside
        PackPixel(150, 120, 0, 255), PackPixel(153, 122, 2, 254),                                // 9 + 4 + 4 + 1 = 18
        PackPixel(30, 200, 30, 255), PackPixel(31, 201, 31, 254),                                // 4: crowded
        PackPixel(0, 0, 0, 0),       PackPixel(255, 255, 255, 255), PackPixel(255, 0, 255, 0),
        PackPixel(3, 252, 1, 255),   PackPixel(7, 248, 1, 255), // cells apart, 16 + 16 apart
        PackPixel(64, 64, 64, 255),  PackPixel(63, 64, 64, 255),  PackPixel(67, 66, 65, 254),
    };
    const int w = static_cast<int>(colors.size()), h = 3;
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Row(y)[x] = colors[static_cast<std::size_t>((x + y) % w)];
    image.Apply();
    const auto index = ColorSpanIndex::Of(image);
    const auto& regions = index->Regions();
    ASSERT_EQ(regions.size(), colors.size());
    std::vector<Color> queries;
    for (Pixel p : colors) queries.push_back(ToColor(p));
    queries.push_back(ToColor(PackPixel(12, 10, 10, 255)));  // no region of its own, one near
    queries.push_back(ToColor(PackPixel(152, 60, 0, 255)));  // between two
    queries.push_back(ToColor(PackPixel(200, 200, 0, 255))); // nothing near
    // Off by 0.00255 of a step, so not an exact pixel value, yet within the smallest tolerance of
    // 0.0255 steps: it must still find (90, 40, 200).
    queries.push_back(Color(90.0f / 255.0f + 0.00001f, 40.0f / 255.0f, 200.0f / 255.0f, 1));
    auto key = [&](int r) {
        const Pixel p = regions[static_cast<std::size_t>(r)].color;
        return PixelR(p) << 24 | PixelG(p) << 16 | PixelB(p) << 8 | PixelA(p);
    };
    // 0.0001 finds only the colour itself; 3.9 steps reaches squared distances
    // up to 15, past the crowded pairs; 4.5 steps reaches 16 and 17 as well.
    for (const float tolerance : {0.0001f, 0.004f, 0.01f, 3.9f / 255.0f, 3.94f / 255.0f, 4.5f / 255.0f}) {
        const float limit = tolerance * 255.0f * tolerance * 255.0f;
        for (const Color& c : queries) {
            std::vector<int> found, expected;
            index->FindNear(c, tolerance, found);
            for (std::size_t r = 0; r < regions.size(); ++r)
                if (ColorDistance2(regions[r].color, c) < limit) expected.push_back(static_cast<int>(r));
            // Here found is left unsorted, so the order in which FindNear lists regions is tested
            // as well.
            std::sort(expected.begin(), expected.end(), [&](int a, int b) { return key(a) < key(b); });
            EXPECT_EQ(found, expected) << c.r * 255 << " " << c.g * 255 << " " << c.b * 255 << " " << c.a * 255 << " within " << tolerance * 255 << " steps";
        }
    }
}

TEST(PixelOps, BlendOverRowMatchesPerPixelBlending) {
    // Mixed groups: transparent, opaque, partial, and a ragged tail.
    std::vector<Pixel> src, dst;
    std::uint32_t seed = 7;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    // 67 pixels are sixteen groups of four and a tail of three. The kind changes with the group: 0
    // to 3 transparent, 4 to 7 opaque, 8 to 11 partial, then round again; the tail is opaque.
    for (int i = 0; i < 67; ++i) {
        const std::uint32_t kind = (i / 4) % 3;
        const std::uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : next() >> 24;
        src.push_back((next() & 0xFFFFFFu) | (a << 24));
        dst.push_back(next());
    }
    auto expected = dst;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const auto a = PixelA(src[i]);
        expected[i] = BlendOver(src[i], dst[i], a);
    }
    BlendOverRow(dst.data(), src.data(), static_cast<int>(src.size()));
    EXPECT_EQ(dst, expected);
    // At alpha 0 the destination stays as it was, its own alpha of 4 included; at 255 the source
    // replaces it outright.
    EXPECT_EQ(BlendOver(PackPixel(200, 0, 0, 0), PackPixel(1, 2, 3, 4), 0), PackPixel(1, 2, 3, 4));
    EXPECT_EQ(BlendOver(PackPixel(200, 10, 0, 255), PackPixel(1, 2, 3, 4), 255), PackPixel(200, 10, 0, 255));
}

TEST(Sprite, KeepsItsRectanglePivotAndScale) {
    auto texture = std::make_shared<Image>(8, 4);
    auto sprite = Sprite::Create(texture, {0, 0, 8, 4}, {0, 0}, 100, 0, SpriteMeshType::FullRect);
    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(sprite->Rect(), (RectF{0, 0, 8, 4}));
    EXPECT_EQ(sprite->Pivot(), Vec2(0, 0));
    EXPECT_EQ(sprite->MeshType(), SpriteMeshType::FullRect);
    EXPECT_THROW(Sprite::Create(nullptr, {}, {}), std::invalid_argument);
}
