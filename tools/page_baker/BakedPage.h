#pragma once

#include "tools/page_baker/Raster.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace page_baker {

// One paintable region as the page file stores it.
struct BakedRegion {
    std::uint32_t mask = 0; // 0xBBGGRR
    double centerX = 0;     // normalized, 0 at the left
    double centerY = 0;     // normalized, 0 at the bottom
    double area = 0;        // pixel count / (width * height)
    double remoteness = 0;  // label centre's distance to the border / page size
};

struct BakedGroup {
    std::uint32_t color = 0; // 0xBBGGRR
    std::vector<BakedRegion> regions;
};

// A baked page: the three images, the palette, and the pairs of regions
// (flattened blob indices) close enough that a tap may sample their blend.
struct BakedPage {
    Raster main;
    Raster mask;
    Raster lines;
    std::vector<BakedGroup> groups;
    std::vector<std::pair<int, int>> neighbours;

    int RegionCount() const;
    std::string PageJson() const;
    // Writes main.png, mask.png, lines.png and page.json into the folder.
    void Write(const std::filesystem::path& folder) const;
};

// Writes an RGBA raster as PNG; the same raster always gives the same bytes.
void WritePng(const Raster& raster, const std::filesystem::path& file);
Raster ReadPng(const std::filesystem::path& file);

} // namespace page_baker
