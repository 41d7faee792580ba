// Decoding row by row against the general reader, on files of every kind a
// page or a preview may come in.

#include "engine/gfx/AlphaRuns.h"
#include "engine/gfx/ColorSpanIndex.h"
#include "engine/gfx/Png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

using namespace engine::gfx;

namespace {

// The last four members have defaults, so a plain kind needs only its name, colour type and depth.
struct Kind {
    std::string name;
    int colorType;
    int depth;
    bool interlaced = false;
    double gamma = 0;   // written as a gAMA chunk when not 0
    bool srgb = false;  // an sRGB chunk
    bool colourKey = false; // an RGB transparency key
};

void Append(png_structp png, png_bytep data, png_size_t n) {
    // The io pointer is the byte vector that Write hands to png_set_write_fn. It must outlive the
    // write calls, and libpng may call this many times for one file.
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
// There is nothing to flush in memory, but the function is still needed: given a null one, libpng
// falls back to its own flush, which treats the io pointer as a FILE.
void Flush(png_structp) {}

// A w x h file of the kind, its samples from a hash of the position.
std::vector<std::uint8_t> Write(const Kind& kind, int w, int h) {
    std::vector<std::uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, and setjmp then returns a value other than 0.
    // The empty vector returned in that case is what the test asserts against.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "writing " << kind.name << " failed";
        return {};
    }
    png_set_write_fn(png, &bytes, Append, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), kind.depth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette(16);
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        // Gives 16 distinct colours; entry 3 is (48, 228, 15). Sixteen entries are as many as a
        // 4-bit index can address.
        for (int i = 0; i < 16; ++i) palette[static_cast<std::size_t>(i)] = {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 9), static_cast<png_byte>(i * 5)};
        png_set_PLTE(png, info, palette.data(), 16);
    }
    if (kind.gamma > 0) png_set_gAMA(png, info, kind.gamma);
    if (kind.srgb) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_color_16 key{};
    if (kind.colourKey) {
        // These are the values the sample loop writes into its runs, so the transparent colour
        // really occurs in the file.
        key.red = 7, key.green = 9, key.blue = 11;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    // The size comes from libpng because samples may be narrower or wider than a byte: 77 pixels
    // take 39 bytes at 4 bits per index and 616 bytes as 16-bit RGBA.
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(h), std::vector<png_byte>(rowBytes));
    for (int y = 0; y < h; ++y)
        for (std::size_t i = 0; i < rowBytes; ++i) {
            std::uint32_t v = static_cast<std::uint32_t>(y) * 2654435761u ^ static_cast<std::uint32_t>(i) * 40503u;
            // The hash depends only on the position, so each run writes the same file. Of every
            // three groups of 5 x channels bytes, the first holds 7, 9, 11 in turn and the other
            // two take the hash's low byte. With three 8-bit channels that makes five pixels of
            // exactly the key colour followed by ten mixed ones.
            v ^= v >> 13;
            // Runs of equal samples, as a region map has, and the key colour now and then.
            rows[static_cast<std::size_t>(y)][i] = static_cast<png_byte>((i / static_cast<std::size_t>(channels * 5)) % 3 == 0 ? 7 + (i % 3) * 2 : v);
            // An index must stay below the 16 palette entries. At depth 8 the mask ensures that;
            // at depth 4 a byte holds two indices of 0 to 15, and both are valid as they are.
            if (kind.colorType == PNG_COLOR_TYPE_PALETTE) rows[static_cast<std::size_t>(y)][i] &= kind.depth == 8 ? 0x0F : 0xFF;
        }
    std::vector<png_bytep> pointers;
    // The pointers refer into rows, which must not change until the image is written.
    // png_write_image also runs the passes of an interlaced file itself.
    for (auto& r : rows) pointers.push_back(r.data());
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// The list varies one property at a time around 8-bit RGBA, such as colour type, depth,
// interlacing, transparency key and gamma or sRGB marking. The name is used as the trace for
// failures.
std::vector<Kind> Kinds() {
    return {
        {"rgba8", PNG_COLOR_TYPE_RGBA, 8},
        {"rgba8_srgb", PNG_COLOR_TYPE_RGBA, 8, false, 0, true},
        {"rgba8_srgb_gamma", PNG_COLOR_TYPE_RGBA, 8, false, 1 / 2.2, true},
        {"rgb8", PNG_COLOR_TYPE_RGB, 8},
        {"rgb8_colour_key", PNG_COLOR_TYPE_RGB, 8, false, 0, false, true},
        {"rgba8_gamma_1", PNG_COLOR_TYPE_RGBA, 8, false, 1.0},
        {"rgba8_interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
        {"rgba16", PNG_COLOR_TYPE_RGBA, 16},
        {"grey8", PNG_COLOR_TYPE_GRAY, 8},
        {"grey_alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"palette4", PNG_COLOR_TYPE_PALETTE, 4},
    };
}

std::string FirstDifference(const Texture& a, const Texture& b) {
    // Comparing the sizes first keeps the loop from reading outside the smaller image. An empty
    // result means that the two are equal.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "sizes differ";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) return "at " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

TEST(PngRows, RowByRowDecodingGivesTheGeneralReadersPixelsAndEveryRowOnce) {
    for (const auto& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        // The odd width makes a 4-bit row end in the middle of a byte, 77 x 4 = 308 bits.
        const int w = 77, h = 23;
        const auto bytes = Write(kind, w, h);
        ASSERT_FALSE(bytes.empty());
        const auto general = Png::Decode(bytes);
        int begun = 0;
        std::vector<int> seen(static_cast<std::size_t>(h), 0);
        std::vector<std::vector<Pixel>> rows(static_cast<std::size_t>(h));
        const Png::RowSink sink{[&](int sw, int sh) {
                                    ++begun;
                                    EXPECT_EQ(sw, w);
                                    EXPECT_EQ(sh, h);
                                },
                                [&](int y, const Pixel* row) {
                                    // A failed ASSERT leaves only this callback and not the test,
                                    // but that is enough to keep a bad row number from indexing
                                    // the vectors below.
                                    ASSERT_GE(y, 0);
                                    ASSERT_LT(y, h);
                                    EXPECT_EQ(begun, 1) << "the size comes first";
                                    ++seen[static_cast<std::size_t>(y)];
                                    // The row is copied because the test compares it only after
                                    // decoding has ended.
                                    rows[static_cast<std::size_t>(y)].assign(row, row + w);
                                }};
        const auto byRows = Png::Decode(bytes.data(), bytes.size(), "", sink);
        // Decoding with a sink still returns the whole image, so both the returned picture and the
        // rows handed over are checked against the general reader.
        EXPECT_EQ(FirstDifference(*byRows, *general), "");
        EXPECT_EQ(begun, 1);
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(seen[static_cast<std::size_t>(y)], 1) << "row " << y;
            EXPECT_EQ(0, std::memcmp(rows[static_cast<std::size_t>(y)].data(), general->Row(y), static_cast<std::size_t>(w) * sizeof(Pixel))) << "row " << y;
        }
        // The same file cut short or with a flipped byte inside its pixel data fails as the general reader does.
        for (const auto& broken : {std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)),
                                   [&] {
                                       auto b = bytes;
                                       // The last 16 bytes of the file are the IDAT checksum (4)
                                       // and the IEND chunk (12). A byte 30 from the end lies
                                       // ahead of them in the compressed data, so the checksum no
                                       // longer matches.
                                       b[b.size() - 30] ^= 0x5A;
                                       return b;
                                   }()}) {
            EXPECT_THROW(Png::Decode(broken), std::runtime_error);
            // The size callback may be null; a sink can consist of the row callback alone.
            EXPECT_THROW(Png::Decode(broken.data(), broken.size(), "", Png::RowSink{nullptr, [](int, const Pixel*) {}}), std::runtime_error);
        }
    }
}

TEST(PngRows, AnErrorNamesTheFileAndAHugeHeaderIsRefusedBeforeAnyRow) {
    const std::vector<std::uint8_t> junk = {1, 2, 3};
    int rows = 0;
    const Png::RowSink sink{nullptr, [&](int, const Pixel*) { ++rows; }};
    try {
        // Three bytes are shorter than the eight-byte PNG signature, so reading must fail at the
        // start. The path is only a label for the message, since the data comes from memory.
        Png::Decode(junk.data(), junk.size(), "pages/cat/mask.png", sink);
        ADD_FAILURE() << "junk was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("pages/cat/mask.png"), std::string::npos) << e.what();
    }
    // The failure has to come before the sink has received anything.
    EXPECT_EQ(rows, 0);
}

// What is derived from rows handed over bottom-up, top-down or shuffled is
// what is derived from the finished image.
TEST(PngRows, DerivedDataBuiltFromRowsInAnyOrderMatchesTheWholeImage) {
    Image image(150, 40);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            // The last term is 1 only where x * y leaves 4 when divided by 5, which scatters
            // single pixels of the next region and breaks up the spans. At (30, 1) the region is
            // 1, an opaque pixel; at (29, 1) it is 1 + 1 = 2, with an alpha of 128. Region 5 has a
            // colour but an alpha of 0, so clear pixels are not all the same value.
            const int region = (x / 23 + (y / 7) * 3 + (x * y) % 5 / 4) % 9;
            // A third of the pixels set (sparse enough for runs), in two colours and clear.
            image.Row(y)[x] = region >= 3 || region == 0 ? (region == 5 ? PackPixel(9, 9, 9, 0) : 0u)
                                                         : PackPixel(static_cast<std::uint32_t>(region * 20), 50, 90, region == 2 ? 128u : 255u);
        }
    image.Apply();
    const auto whole = ColorSpanIndex::Build(image);
    const auto wholeRuns = AlphaRuns::Of(image);
    // Of can come back empty, and the comparison below needs runs to compare with.
    ASSERT_TRUE(wholeRuns);
    std::vector<int> order(static_cast<std::size_t>(image.Height()));
    for (int y = 0; y < image.Height(); ++y) order[static_cast<std::size_t>(y)] = image.Height() - 1 - y;
    std::vector<int> shuffled = order;
    // Swapping only exchanges entries, so the order stays a permutation and each row is still
    // added exactly once.
    for (std::size_t i = 0; i < shuffled.size(); ++i) std::swap(shuffled[i], shuffled[(i * 7 + 3) % shuffled.size()]);
    for (const auto& rows : {order, shuffled}) {
        ColorSpanIndex::Builder spans(image.Width(), image.Height());
        AlphaRuns::Builder runs(image.Width(), image.Height());
        for (int y : rows) {
            spans.AddRow(y, image.Row(y));
            runs.AddRow(y, image.Row(y));
        }
        const auto built = spans.Finish();
        // Regions are compared by position, so their order must match as well as their content.
        // Equal counts are asserted first to keep the indexing in range.
        ASSERT_EQ(built->Regions().size(), whole->Regions().size());
        for (std::size_t r = 0; r < whole->Regions().size(); ++r) {
            const auto& a = built->Regions()[r];
            const auto& b = whole->Regions()[r];
            EXPECT_EQ(a.color, b.color);
            EXPECT_EQ(a.pixelCount, b.pixelCount);
            EXPECT_EQ(std::tie(a.minX, a.minY, a.maxX, a.maxY), std::tie(b.minX, b.minY, b.maxX, b.maxY));
            ASSERT_EQ(a.spans.size(), b.spans.size());
            for (std::size_t s = 0; s < a.spans.size(); ++s)
                EXPECT_EQ(std::tie(a.spans[s].y, a.spans[s].x0, a.spans[s].x1), std::tie(b.spans[s].y, b.spans[s].x0, b.spans[s].x1));
        }
        // The runs are finished on a fresh image because the original already has its own;
        // otherwise the lookup below could find those instead of the ones just built.
        Image copy(image.Width(), image.Height());
        std::memcpy(copy.Data(), image.Data(), image.PixelCount() * sizeof(Pixel));
        copy.Apply();
        const auto madeRuns = runs.Finish(copy);
        ASSERT_TRUE(madeRuns);
        EXPECT_EQ(AlphaRuns::Of(copy), madeRuns) << "filed with the image";
        for (int y = 0; y < image.Height(); ++y) {
            SCOPED_TRACE(y);
            // Equal run counts let the loop below advance both pointers together while testing
            // only one of them for the end.
            ASSERT_EQ(madeRuns->RowEnd(y) - madeRuns->RowBegin(y), wholeRuns->RowEnd(y) - wholeRuns->RowBegin(y));
            const Pixel* packed = madeRuns->RowPixels(y);
            for (const auto* r = madeRuns->RowBegin(y), *s = wholeRuns->RowBegin(y); r != madeRuns->RowEnd(y); ++r, ++s) {
                EXPECT_EQ(std::tie(r->x0, r->x1), std::tie(s->x0, s->x1));
                // The packed pixels are the run's pixels.
                EXPECT_EQ(0, std::memcmp(packed, image.Row(y) + r->x0, static_cast<std::size_t>(r->x1 - r->x0) * sizeof(Pixel)));
                // The pixels of a row's runs are stored back to back without the gaps, and x1 is
                // exclusive. After a run from 3 to 8 the next run's pixels begin five places
                // further on, wherever that run starts in the row.
                packed += r->x1 - r->x0;
            }
        }
    }
}

} // namespace
