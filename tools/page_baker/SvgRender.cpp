/*
 * Loads SVG text, scans it for certain elements, measures what it paints and draws it into a
 * Raster, using librsvg and cairo. Measuring and rendering each parse the text afresh through
 * Handle, which settles the viewport and the ink box; Render then fits that box, or a given crop,
 * into the requested size and converts cairo's pixels. The tag scan works on the raw text without
 * parsing it. Failures to read, measure or render are thrown as std::runtime_error.
 */
#include "tools/page_baker/SvgRender.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace page_baker {

namespace {

// Owns the librsvg handle and can't be copied, since a second owner would release it twice. Once
// constructed, ink has a positive width and height, so callers can divide by them.
struct Handle {
    RsvgHandle* handle = nullptr;
    RsvgRectangle viewport{};
    RsvgRectangle ink{};

    explicit Handle(const std::string& svg) {
        GError* error = nullptr;
        handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
        if (!handle) {
            const std::string message = error ? error->message : "unknown error";
            if (error) g_error_free(error);
            throw std::runtime_error("cannot read the SVG: " + message);
        }
        rsvg_handle_set_dpi(handle, 96);
        double w = 0, h = 0;
        // Without a usable pixel size, the viewBox size serves, and failing that 1000 by 1000.
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
            gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
            RsvgLength lw{}, lh{};
            RsvgRectangle viewBox{};
            rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasViewBox, &viewBox);
            w = hasViewBox ? viewBox.width : 1000;
            h = hasViewBox ? viewBox.height : 1000;
        }
        viewport = {0, 0, w, h};
        RsvgRectangle logical{};
        // The null id measures the whole document; ink bounds what is really painted, in viewport
        // units.
        if (!rsvg_handle_get_geometry_for_layer(handle, nullptr, &viewport, &ink, &logical, &error)) {
            const std::string message = error ? error->message : "unknown error";
            if (error) g_error_free(error);
            // The destructor doesn't run when a constructor throws, so the handle is released by
            // hand here and below.
            g_object_unref(handle);
            throw std::runtime_error("cannot measure the SVG: " + message);
        }
        if (ink.width <= 0 || ink.height <= 0) {
            g_object_unref(handle);
            throw std::runtime_error("the SVG draws nothing");
        }
    }
    ~Handle() {
        if (handle) g_object_unref(handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

} // namespace

std::string SvgRender::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

SvgTraits SvgRender::Screen(const std::string& svg) {
    auto has = [&](const char* tag) {
        // A tag with or without a namespace prefix ("<text", "<svg:text").
        for (std::size_t at = svg.find(tag); at != std::string::npos; at = svg.find(tag, at + 1)) {
            const std::size_t end = at + std::char_traits<char>::length(tag);
            if (end >= svg.size()) break;
            const char next = svg[end];
            // The name must end here, so searching for "text" passes over "<textPath".
            if (next != ' ' && next != '>' && next != '\n' && next != '\t' && next != '\r' && next != '/') continue;
            // Walks back over any prefix to the '<': "<svg:text" counts, while "</text" stops at
            // the slash and doesn't.
            std::size_t open = at;
            while (open > 0 && (std::isalnum(static_cast<unsigned char>(svg[open - 1])) || svg[open - 1] == ':' || svg[open - 1] == '_')) --open;
            if (open > 0 && svg[open - 1] == '<') return true;
        }
        return false;
    };
    SvgTraits traits;
    traits.text = has("text") || has("flowRoot") || has("textPath");
    traits.images = has("image");
    traits.gradients = has("linearGradient") || has("radialGradient");
    traits.filters = has("filter");
    return traits;
}

double SvgRender::InkAspect(const std::string& svg) {
    Handle h(svg);
    return h.ink.width / h.ink.height;
}

Raster SvgRender::Render(const std::string& svg, int width, int height, double margin, const std::optional<std::array<double, 4>>& crop) {
    Handle h(svg);
    RsvgRectangle bounds = h.ink;
    // The crop is x, y, width, height in the same units as ink.
    if (crop) bounds = {(*crop)[0], (*crop)[1], (*crop)[2], (*crop)[3]};

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The smaller ratio keeps the proportions and fits both sides. For a 1000 by 1000 image,
    // margin 50 and bounds 300 by 100, it is min(3, 9) = 3, giving 900 by 300 pixels.
    const double scale = std::min((width - 2 * margin) / bounds.width, (height - 2 * margin) / bounds.height);
    // Puts the centre of the bounds at the centre of the image. The translation comes before the
    // scaling because its offset is in output pixels.
    cairo_translate(cr, width / 2.0 - scale * (bounds.x + bounds.width / 2), height / 2.0 - scale * (bounds.y + bounds.height / 2));
    cairo_scale(cr, scale, scale);
    GError* error = nullptr;
    // Must be the viewport ink was measured with, or the bounds wouldn't match the drawing.
    const bool ok = rsvg_handle_render_document(h.handle, cr, &h.viewport, &error);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(surface);
    if (!ok) {
        const std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        throw std::runtime_error("cannot render the SVG: " + message);
    }
    Raster out(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and may exceed width * 4, so each row is located by it.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Cairo stores premultiplied ARGB in native order; undo the premultiplication.
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Leaves the Raster's initial 0 in place and avoids dividing by zero below.
            if (a == 0) continue;
            // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives 16384 / 128 = 128.
            auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            // Cairo has red in bits 16 to 23 and blue lowest; Pack puts red lowest.
            out.At(x, y) = Pack(un((p >> 16) & 0xff), un((p >> 8) & 0xff), un(p & 0xff), a);
        }
    }
    cairo_surface_destroy(surface);
    return out;
}

} // namespace page_baker
