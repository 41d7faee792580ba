#pragma once

#include "engine/gfx/PixelOps.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::gfx {

class Texture;

// The runs of pixels with non-zero alpha on each row of a sparse image (line
// art), so passes that draw it over something touch only those pixels. The
// runs' pixels are kept too, packed one after another, so a pass reads them in
// one stream instead of a cache line of the whole image per short run. Built
// once per image content; images with more than half their pixels set get no
// index, since a plain pass is as fast for them.
class AlphaRuns {
public:
    struct Run {
        int x0;
        int x1;
    };

    // Null when the image is dense.
    static std::shared_ptr<const AlphaRuns> Of(const Texture& texture);

    // Made one row at a time, in any order, as the image's rows arrive (while
    // it decodes); Finish files the result with the image.
    class Builder {
    public:
        Builder(int width, int height);
        void AddRow(int y, const Pixel* row);
        std::shared_ptr<const AlphaRuns> Finish(const Texture& texture);

    private:
        int width_, height_;
        std::int64_t covered_ = 0;
        // Rows as they came: where each row's runs and pixels begin and end.
        std::vector<std::uint32_t> runAt_, runEnd_, pixelAt_, pixelEnd_;
        std::vector<Run> runs_;
        std::vector<Pixel> pixels_;
    };

    const Run* RowBegin(int y) const { return runs_.data() + rowStart_[static_cast<std::size_t>(y)]; }
    const Run* RowEnd(int y) const { return runs_.data() + rowStart_[static_cast<std::size_t>(y) + 1]; }
    // The pixels of row y's runs, run after run.
    const Pixel* RowPixels(int y) const { return pixels_.data() + pixelStart_[static_cast<std::size_t>(y)]; }

private:
    std::vector<std::uint32_t> rowStart_;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> pixelStart_;
    std::vector<Pixel> pixels_;
};

} // namespace engine::gfx
