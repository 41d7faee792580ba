/*
 * Turns a baked page into files and reads PNG images back. Write stores the three rasters first
 * and the JSON description last, each through a temporary file that is renamed into place.
 * PageJson builds the description from the groups in their stored order, and the region order
 * inside each group is kept too. Failures of libpng or of the stream are thrown as runtime errors
 * that name the file.
 */
#include "tools/page_baker/BakedPage.h"

#include <nlohmann/json.hpp>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace page_baker {

namespace {

// Colours hold red in the lowest byte, so the bytes are printed from low to high: 0x0080ff becomes
// \"#ff8000\". The buffer fits exactly the hash sign, six digits and the closing zero.
std::string Hex(std::uint32_t c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    return text;
}

// Six decimals keep the page file short and stable: 0.12345678 is stored as 0.123457.
double Round6(double v) { return std::round(v * 1e6) / 1e6; }

} // namespace

int BakedPage::RegionCount() const {
    int n = 0;
    for (const auto& g : groups) n += static_cast<int>(g.regions.size());
    return n;
}

std::string BakedPage::PageJson() const {
    nlohmann::ordered_json root;
    root["width"] = mask.width;
    root["height"] = mask.height;
    // Made an array explicitly, so a page without groups writes [] and not null. The reference
    // points into root, whose ordered members sit in a vector, so no further member may be added
    // to root while it is in use.
    auto& groupsJson = root["groups"] = nlohmann::ordered_json::array();
    for (const auto& g : groups) {
        nlohmann::ordered_json group;
        group["color"] = Hex(g.color);
        auto& blobs = group["blobs"] = nlohmann::ordered_json::array();
        for (const auto& r : g.regions) {
            nlohmann::ordered_json blob;
            blob["mask"] = Hex(r.mask);
            blob["center"] = {Round6(r.centerX), Round6(r.centerY)};
            blob["area"] = Round6(r.area);
            blob["remoteness"] = Round6(r.remoteness);
            blobs.push_back(std::move(blob));
        }
        groupsJson.push_back(std::move(group));
    }
    return root.dump() + "\n";
}

void WritePng(const Raster& raster, const std::filesystem::path& file) {
    png_image png;
    // libpng's simplified API expects the structure zeroed, with only the version and the image's
    // description filled in.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(raster.width);
    png.height = static_cast<png_uint_32>(raster.height);
    png.format = PNG_FORMAT_RGBA;
    // Written to a side file and moved into place, so a reader never sees half a page.
    const auto temp = std::filesystem::path(file.string() + ".tmp");
    // The 0 says the pixels are 8-bit already, and the stride is four components for each pixel of
    // a row.
    if (!png_image_write_to_file(&png, temp.c_str(), 0, raster.pixels.data(), raster.width * 4, nullptr))
        throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
    // Same folder, hence the same file system, so the rename can replace the old file in one step.
    std::filesystem::rename(temp, file);
}

Raster ReadPng(const std::filesystem::path& file) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) throw std::runtime_error("cannot read " + file.string() + ": " + png.message);
    // Set after the header is read, because that call fills in the file's own format; this asks
    // libpng to convert whatever it holds to 8-bit RGBA.
    png.format = PNG_FORMAT_RGBA;
    Raster out(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, out.pixels.data(), out.width * 4, nullptr)) {
        const std::string message = png.message;
        png_image_free(&png);
        throw std::runtime_error("cannot read " + file.string() + ": " + message);
    }
    return out;
}

void BakedPage::Write(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    WritePng(main, folder / "main.png");
    WritePng(mask, folder / "mask.png");
    WritePng(lines, folder / "lines.png");
    // page.json comes last: its presence marks a complete page.
    const auto temp = folder / "page.json.tmp";
    {
        // The inner block closes the stream before the rename, so the buffered text is written out
        // by then.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << PageJson();
        if (!out) throw std::runtime_error("cannot write " + (folder / "page.json").string());
    }
    std::filesystem::rename(temp, folder / "page.json");
}

} // namespace page_baker
