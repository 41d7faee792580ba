#pragma once

#include "painting/PageData.h"

#include <cstdint>
#include <memory>
#include <vector>

// A generated coloring page for the benchmarks: a Voronoi map of a jittered
// grid of seeds (20 x 20 by default: hundreds of regions; 55 x 55: thousands)
// plus one disc covering 2% of the page, a picture with a colour per region and
// line art on the borders.
struct BenchPage {
    std::shared_ptr<painting::PageData> page;
    engine::Color discColor;     // the 2% region
    engine::Vec2 discCenter;     // its centre, normalized
    std::vector<engine::Color> regionColors; // every region of the palette
    std::vector<std::uint8_t> mainPng, maskPng, linePng;

    static const BenchPage& Get(int width, int height, int grid = 20);
};
