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

    // Each region's rows and span count, kept apart from the regions in a
    // small array, for passes that gather many regions at once.
    struct Reach {
        int minY = 0, maxY = -1; // inclusive
        std::uint32_t spans = 0;
    };
    const Reach& ReachOf(int region) const { return reach_[static_cast<std::size_t>(region)]; }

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
    // over r, g, b, a in 0..1) to `color`, in the order of their colours read
    // as r, g, b, a. A region's own colour (as the palette names them), with no
    // other region near it, is found at once for tolerances up to about 3.9 in
    // 8-bit steps; other colours are looked up among the regions of nearby reds
    // and greens.
    void FindNear(const Color& color, float tolerance, std::vector<int>& out) const;
    // The region FindNear would find alone, when that is known at once (a
    // region's own colour, no other region crowding it); -1 when finding the
    // regions takes a search.
    int AloneNear(const Color& color, float tolerance) const;

    // The squared distance in 8-bit steps below which a region counts as
    // crowded by another.
    static constexpr int CrowdDistance2 = 16;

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
    // Regions by the top six bits of their red and green: cell c holds
    // cellRegions_[cellStart_[c] .. cellStart_[c + 1]).
    struct CellEntry {
        Pixel color;
        int region;
    };
    std::vector<std::uint32_t> cellStart_;
    std::vector<CellEntry> cellRegions_;
    std::vector<Reach> reach_;
    // 1 where another region's colour lies closer than CrowdDistance2.
    std::vector<std::uint8_t> crowded_;

    void FileByCell();
    void FindNearSearch(const Color& color, float tolerance, std::vector<int>& out) const;
    // The region whose colour is exactly this one, or -1.
    int RegionOfColor(Pixel color) const;
};

} // namespace engine::gfx
