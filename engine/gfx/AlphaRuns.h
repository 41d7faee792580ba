#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::gfx {

class Texture;

// The runs of pixels with non-zero alpha on each row of a sparse image (line
// art), so passes that draw it over something touch only those pixels. Built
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

    const Run* RowBegin(int y) const { return runs_.data() + rowStart_[static_cast<std::size_t>(y)]; }
    const Run* RowEnd(int y) const { return runs_.data() + rowStart_[static_cast<std::size_t>(y) + 1]; }

private:
    std::vector<std::uint32_t> rowStart_;
    std::vector<Run> runs_;
};

} // namespace engine::gfx
