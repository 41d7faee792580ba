/*
 * Draws a set of baked page folders as captioned thumbnails on one white sheet. For each folder
 * the mask and line images are blended into one picture, which Cairo scales into its grid cell;
 * the page header then supplies the dots and the caption. Raster keeps straight alpha while Cairo
 * wants premultiplied words, so pixels are converted on the way in and again on the way out.
 */
#include "tools/page_baker/ContactSheet.h"

#include "painting/PageFile.h"
#include "tools/page_baker/BakedPage.h"

#include <cairo.h>

#include <algorithm>

namespace page_baker {

namespace {

// A light colour that depends only on the mask colour, so sheets are stable.
std::uint32_t RandomColor(std::uint32_t mask) {
    // Each channel is 110 plus seven bits of the hash, so it lies in 110..237: lighter than dark
    // strokes, yet short of the white used where the mask is empty.
    std::uint32_t h = mask * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return Pack(110 + (h & 127), 110 + ((h >> 8) & 127), 110 + ((h >> 16) & 127));
}

// The caller owns the surface and must destroy it.
cairo_surface_t* ToSurface(const Raster& r) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.width, r.height);
    auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < r.height; ++y) {
        // The stride is in bytes and may exceed four times the width, so each row is found through
        // it.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < r.width; ++x) {
            const std::uint32_t p = r.At(x, y), a = A(p);
            // ARGB32 expects colours already multiplied by alpha: red 255 at alpha 128 is stored
            // as 128.
            row[x] = a << 24 | (R(p) * a / 255) << 16 | (G(p) * a / 255) << 8 | (B(p) * a / 255);
        }
    }
    // Cairo has to be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(s);
    return s;
}

} // namespace

Raster ContactSheet::Draw(const std::vector<std::filesystem::path>& pageFolders, int thumbnail, int columns) {
    const int label = 22, gap = 8;
    const int count = static_cast<int>(pageFolders.size());
    // Rounds up: 13 pages in 6 columns give (13 + 5) / 6 = 3 rows. With no pages one blank row
    // remains. columns must be positive.
    const int rows = std::max(1, (count + columns - 1) / columns);
    const int width = columns * (thumbnail + gap) + gap, height = rows * (thumbnail + label + gap) + gap;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (int k = 0; k < count; ++k) {
        const auto& folder = pageFolders[static_cast<std::size_t>(k)];
        const Raster mask = ReadPng(folder / "mask.png");
        const Raster lines = ReadPng(folder / "lines.png");
        Raster picture(mask.width, mask.height);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
            // Both images are read with one index, so lines.png must have the same dimensions as
            // mask.png.
            const std::uint32_t m = mask.pixels[i];
            picture.pixels[i] = A(m) ? RandomColor(m & 0xffffff) : Pack(255, 255, 255);
            const std::uint32_t l = lines.pixels[i], a = A(l);
            if (a) {
                const std::uint32_t p = picture.pixels[i];
                auto mix = [a](std::uint32_t top, std::uint32_t bottom) { return (top * a + bottom * (255 - a)) / 255; };
                picture.pixels[i] = Pack(mix(R(l), R(p)), mix(G(l), G(p)), mix(B(l), B(p)));
            }
        }
        const int x0 = gap + (k % columns) * (thumbnail + gap), y0 = gap + (k / columns) * (thumbnail + label + gap);
        cairo_surface_t* image = ToSurface(picture);
        cairo_save(cr);
        cairo_translate(cr, x0, y0);
        // The longer side fills the thumbnail and the other keeps its proportion.
        const double scale = static_cast<double>(thumbnail) / std::max(picture.width, picture.height);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(image);

        const auto header = painting::PageFile::ReadHeader(folder / "page.json");
        int regions = 0;
        for (const auto& group : header.palette) {
            for (const auto& blob : group.Blobs()) {
                ++regions;
                // Centres count y upwards from the bottom, Cairo downwards from the top: y = 0.75
                // lands a quarter of the thumbnail below its upper edge.
                const double cx = x0 + blob.CenterPosition().x * thumbnail, cy = y0 + (1 - blob.CenterPosition().y) * thumbnail;
                cairo_arc(cr, cx, cy, 2.5, 0, 6.2832);
                cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
                cairo_fill(cr);
            }
        }
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 13);
        cairo_move_to(cr, x0 + 2, y0 + thumbnail + 15);
        const std::string text = folder.filename().string() + "  " + std::to_string(regions) + " regions, " + std::to_string(header.palette.size()) + " colours";
        cairo_show_text(cr, text.c_str());
    }
    cairo_destroy(cr);
    // Pending drawing must reach the pixels before they are read directly.
    cairo_surface_flush(sheet);
    Raster out(width, height);
    const auto* data = cairo_image_surface_get_data(sheet);
    const int stride = cairo_image_surface_get_stride(sheet);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        // The sheet was painted opaque white first, so premultiplied and straight colours are
        // equal here and no division by alpha is needed.
        for (int x = 0; x < width; ++x) out.At(x, y) = Pack((row[x] >> 16) & 0xff, (row[x] >> 8) & 0xff, row[x] & 0xff);
    }
    cairo_surface_destroy(sheet);
    return out;
}

} // namespace page_baker
