#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/PixelOps.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine::gfx {

class Texture;

// The runs of equal colour of an image, grouped by colour: for a region map,
// each region's rows as spans plus its bounding box. Passes that change only the
// pixels of some regions walk these spans instead of the whole target.
class ColorSpanIndex {
public:
    struct Span {
        int y;
        int x0; // first pixel
        int x1; // one past the last pixel
    };
    struct Region {
        Pixel color = 0;
        int minX = 0, minY = 0, maxX = -1, maxY = -1; // inclusive bounding box
        std::int64_t pixelCount = 0;
        std::vector<Span> spans; // in row order
    };

    // The index of the texture's current pixels, built on first use and kept
    // until the pixels change.
    static std::shared_ptr<const ColorSpanIndex> Of(const Texture& texture);
    static std::shared_ptr<const ColorSpanIndex> Build(const Texture& texture);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<Region>& Regions() const { return regions_; }

    // Appends the regions whose colour lies closer than `tolerance` (Euclidean
    // over r, g, b, a in 0..1) to `color`.
    void FindNear(const Color& color, float tolerance, std::vector<int>& out) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Region> regions_;
    // Region indices sorted by their red channel, so a lookup checks only the
    // regions whose red lies within the tolerance.
    std::vector<std::pair<std::uint8_t, int>> byRed_;
};

} // namespace engine::gfx
