#pragma once

#include "tools/page_baker/Raster.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace page_baker {

// What the SVG text holds that matters to baking.
struct SvgTraits {
    bool text = false;      // <text> elements: lettering a page must not carry
    bool images = false;    // embedded raster images
    bool gradients = false; // gradients turn into stripes of colour classes
    bool filters = false;
};

// Renders SVG files with librsvg and cairo.
class SvgRender {
public:
    static std::string ReadFile(const std::filesystem::path& file);
    static SvgTraits Screen(const std::string& svg);

    // Renders the drawing fitted into a width x height raster with `margin`
    // pixels free on every side, centred, keeping its aspect ratio. The drawing's
    // bounds are its ink (what is drawn), or `crop` (x, y, w, h in SVG units).
    // Fails with std::runtime_error when the SVG cannot be read.
    static Raster Render(const std::string& svg, int width, int height, double margin,
                         const std::optional<std::array<double, 4>>& crop = std::nullopt);

    // The aspect ratio (width / height) of the drawing's ink.
    static double InkAspect(const std::string& svg);
};

} // namespace page_baker
