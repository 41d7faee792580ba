/*
 * Loads a page folder into a PageData that is ready to paint, and converts between colours and
 * their hex text. Read takes the size and palette from page.json through ReadHeader, then gives
 * that size to LoadImage, which decodes one PNG and rejects it when the size differs. Only when
 * the three images and the palette are in the page is SetUp called. Failures met on the way are
 * turned into ContentErrors that name the file at fault.
 */
#include "painting/PageFile.h"

#include "engine/assets/JsonDocument.h"
#include "engine/core/Errors.h"
#include "engine/core/TaskPool.h"
#include "engine/gfx/AlphaRuns.h"
#include "engine/gfx/ColorSpanIndex.h"
#include "engine/gfx/Png.h"
#include "painting/GreyPicture.h"
#include "painting/Utility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace painting {

namespace {

// Gives -1 for a character that is no hex digit, so callers can test the sign; both letter cases
// count, 'b' and 'B' giving 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Relies on Fail not returning, since the optional is dereferenced right after it.
engine::Color ColorAt(const engine::JsonNode& node) {
    auto color = PageFile::ParseHexColor(node.AsString());
    if (!color) node.Fail("expected a colour \"#rrggbb\", found \"" + node.AsString() + "\"");
    return *color;
}

double Fraction(const engine::JsonNode& node) {
    const double v = node.AsNumber();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(v >= 0 && v <= 1)) node.Fail("expected a number from 0 to 1, found " + node.Value().dump());
    return v;
}

// Only reads the header, so several calls can share one while they run on different threads.
std::shared_ptr<engine::gfx::Image> LoadImage(const std::filesystem::path& file, const PageFile::Header& header, PageData::Image which) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::ContentError(file.string(), "", "cannot be read");
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration. An empty file gives an empty vector, which goes to the decoder like other
    // content.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::shared_ptr<engine::gfx::Image> image;
    try {
        image = PageData::DecodeImage(which, bytes.data(), bytes.size());
    } catch (const std::exception& e) {
        // The decoder sees only bytes, so the file's name is added here.
        throw engine::ContentError(file.string(), "", e.what());
    }
    if (image->Width() != header.width || image->Height() != header.height) {
        throw engine::ContentError(file.string(), "",
                                   "image is " + std::to_string(image->Width()) + "x" + std::to_string(image->Height()) +
                                       " but page.json gives " + std::to_string(header.width) + "x" +
                                       std::to_string(header.height));
    }
    return image;
}

} // namespace

std::optional<engine::Color> PageFile::ParseHexColor(const std::string& text) {
    // The exact length of 7 is what keeps the indexes 1 to 6 below in range.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // In "#ff8000" the second pair is '8' and '0', so v[1] is 8 * 16 + 0 = 128.
        v[i] = hi * 16 + lo;
    }
    return engine::Color(static_cast<float>(v[0]) / 255.0f, static_cast<float>(v[1]) / 255.0f, static_cast<float>(v[2]) / 255.0f, 1);
}

// The reverse of ParseHexColor except for alpha, which is dropped. Rounding instead of truncating
// lets a parsed colour come back as the same text; 0.5 becomes 127.5, then 128, written as "80".
std::string PageFile::HexColor(const engine::Color& color) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Holds '#', six digits and the terminator; the clamp in byte keeps each channel to two
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

PageFile::Header PageFile::ReadHeader(const std::filesystem::path& pageJson) {
    const auto doc = engine::JsonDocument::Load(pageJson);
    const auto root = doc->Root();
    root.AllowOnly({"width", "height", "groups"});
    Header header;
    header.width = root.Int("width");
    header.height = root.Int("height");
    if (header.width <= 0) root["width"].Fail("expected a positive size");
    if (header.height <= 0) root["height"].Fail("expected a positive size");
    for (const auto& groupNode : root["groups"].Items()) {
        groupNode.AllowOnly({"color", "blobs"});
        BlobGroup group;
        group.SetRepresentingColor(ColorAt(groupNode["color"]));
        const auto blobs = groupNode["blobs"].Items();
        if (blobs.empty()) groupNode["blobs"].Fail("a colour group needs at least one region");
        for (const auto& blobNode : blobs) {
            blobNode.AllowOnly({"mask", "center", "area", "remoteness"});
            const auto center = blobNode["center"];
            const auto xy = center.Items();
            // Checked before xy[0] and xy[1] are read below.
            if (xy.size() != 2) center.Fail("expected [x, y]");
            // Center, area and remoteness are all fractions from 0 to 1, tested as doubles before
            // they are narrowed to float.
            group.Blobs().emplace_back(ColorAt(blobNode["mask"]),
                                       engine::Vec2(static_cast<float>(Fraction(xy[0])), static_cast<float>(Fraction(xy[1]))),
                                       static_cast<float>(Fraction(blobNode["area"])), static_cast<float>(Fraction(blobNode["remoteness"])));
        }
        header.palette.push_back(std::move(group));
    }
    return header;
}

std::shared_ptr<PageData> PageFile::Read(const std::filesystem::path& folder, engine::TaskPool* pool) {
    const auto json = folder / "page.json";
    // Comes before the images because each is checked against this size, and a bad page.json ends
    // the load before a PNG is decoded.
    auto header = ReadHeader(json);
    // Each task below writes its own pointer and only reads the header and folder, so no lock is
    // needed. The tasks capture these locals by reference, so all must have ended before the code
    // after them runs.
    std::shared_ptr<engine::gfx::Image> main, mask, lines;
    // Each image is read, decoded and prepared in one piece; with a pool the
    // three pieces run side by side. What the passes derive from each image is
    // made row by row as it decodes; SetUp below then finds it prepared.
    std::vector<std::function<void()>> reads{[&] { main = LoadImage(folder / "main.png", header, PageData::Image::Main); },
                                             [&] { mask = LoadImage(folder / "mask.png", header, PageData::Image::Mask); },
                                             [&] { lines = LoadImage(folder / "lines.png", header, PageData::Image::Lines); }};
    if (pool) pool->RunAll(std::move(reads));
    else for (auto& read : reads) read();
    auto page = std::make_shared<PageData>();
    page->SetMainTexture(std::move(main));
    page->SetMaskTexture(std::move(mask));
    page->SetLineTexture(std::move(lines));
    // The palette leaves the header only now, when no load task is reading the header.
    page->SetPalette(std::move(header.palette));
    try {
        page->SetUp(pool);
    } catch (const engine::DuplicateKeyError& e) {
        // Reported at the whole list, as the two regions can lie in different groups.
        throw engine::ContentError(json.string(), "/groups", std::string("two regions share a mask colour: ") + e.what());
    }
    return page;
}

} // namespace painting
