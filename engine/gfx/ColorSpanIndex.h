#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/PixelOps.h"

#include <array>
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

    // Made one row at a time, in any order, as the image's rows arrive (while
    // it decodes): each row's runs are found at once, the regions are put
    // together in row order by Finish, which gives what Build gives.
    class Builder {
    public:
        Builder(int width, int height);
        void AddRow(int y, const Pixel* row);
        std::shared_ptr<const ColorSpanIndex> Finish();
        // Finish, and the index filed with the texture as Of would.
        std::shared_ptr<const ColorSpanIndex> Finish(const Texture& texture);

    private:
        struct RowRun {
            int x1;
            Pixel color;
        };
        int width_, height_;
        std::vector<RowRun> runs_;                 // rows as they came
        std::vector<std::pair<std::size_t, std::size_t>> rows_; // each row's runs in runs_
    };

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<Region>& Regions() const { return regions_; }

    // The same runs row by row, left to right. A row's runs tile it: each run
    // starts where the one before it ends (the first at 0), so a run keeps only
    // its end and its region.
    struct Run {
        int x1;     // one past the last pixel
        int region; // index into Regions()
    };
    const Run* RowBegin(int y) const { return runs_.data() + rowStart_[static_cast<std::size_t>(y)]; }
    const Run* RowEnd(int y) const { return runs_.data() + rowStart_[static_cast<std::size_t>(y) + 1]; }
    // How many runs rows [y0, y1) hold together.
    std::size_t RunCount(int y0, int y1) const { return rowStart_[static_cast<std::size_t>(y1)] - rowStart_[static_cast<std::size_t>(y0)]; }

    // Appends the regions whose colour lies closer than `tolerance` (Euclidean
    // over r, g, b, a in 0..1) to `color`.
    void FindNear(const Color& color, float tolerance, std::vector<int>& out) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Region> regions_;
    std::vector<Run> runs_;
    std::vector<std::size_t> rowStart_; // Height() + 1 offsets into runs_
    // Region indices sorted by their colour read as r, g, b, a from the most
    // significant byte down, so a lookup visits, for each red within the
    // tolerance, only the regions whose green lies within it too.
    std::vector<std::pair<std::uint32_t, int>> byColor_;
    std::array<std::size_t, 257> redStart_{}; // where each red begins in byColor_
};

} // namespace engine::gfx
