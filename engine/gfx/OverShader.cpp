#include "engine/gfx/OverShader.h"

#include "engine/gfx/AlphaRuns.h"

#include <algorithm>
#include <vector>

namespace engine::gfx {

namespace {
// How many rows ahead tiles are prefetched.
constexpr int AHEAD = 2;

// A source of the target's size over a row: tiles known clear (a render
// target's) or the runs of set pixels (sparse line art) only, else every pixel.
class OverRows : public RowPass {
public:
    OverRows(const Texture& source, int width) : src_(source), width_(width), tiled_(source.CoverageRow(0) != nullptr) {
        if (!tiled_) runs_ = AlphaRuns::Of(source);
    }
    void Row(int y, Pixel* out) const override {
        const Pixel* in = src_.Row(y);
        if (tiled_) {
            constexpr int TILE = Texture::COVERAGE_TILE;
            const std::uint8_t* tiles = src_.CoverageRow(y);
            const bool ahead = y + AHEAD < src_.Height();
            const std::uint8_t* nextTiles = ahead ? src_.CoverageRow(y + AHEAD) : nullptr;
            const Pixel* next = ahead ? src_.Row(y + AHEAD) : nullptr;
            const int count = src_.CoverageTiles();
            // Covered tiles side by side are blended as one stretch; the next
            // row's covered tiles are asked for along the way, a few at a
            // time, as a burst of requests would stall on the memory queue.
            int first = -1;
            for (int t = 0; t <= count; ++t) {
                if (t < count && nextTiles && nextTiles[t]) PrefetchPixels(next + std::ptrdiff_t{t} * TILE, std::min(TILE, width_ - t * TILE));
                if (t < count && tiles[t]) {
                    if (first < 0) first = t;
                    continue;
                }
                if (first < 0) continue;
                const int x0 = first * TILE, x1 = std::min(width_, t * TILE);
                BlendOverRow(out + x0, in + x0, x1 - x0);
                first = -1;
            }
            return;
        }
        if (runs_) {
            // The runs' own pixels, packed one after another.
            const Pixel* packed = runs_->RowPixels(y);
            for (const auto* r = runs_->RowBegin(y); r != runs_->RowEnd(y); ++r) {
                BlendOverRow(out + r->x0, packed, r->x1 - r->x0);
                packed += r->x1 - r->x0;
            }
            return;
        }
        BlendOverRow(out, in, width_);
    }
    const Texture* OverSource() const override { return &src_; }

private:
    const Texture& src_;
    int width_;
    bool tiled_;
    std::shared_ptr<const AlphaRuns> runs_;
};
} // namespace

std::unique_ptr<RowPass> OverShader::PrepareRows(const PassContext& context, int) const {
    const Texture& src = context.source;
    if (src.Empty() || src.Width() != context.target.Width() || src.Height() != context.target.Height()) return nullptr;
    return std::make_unique<OverRows>(src, context.target.Width());
}

void OverShader::Run(const PassContext& context, int pass, int y0, int y1) const {
    const Texture& src = context.source;
    RenderTarget& dst = context.target;
    const int w = dst.Width();
    if (src.Empty()) return;
    if (const auto rows = PrepareRows(context, pass)) {
        for (int y = y0; y < y1; ++y) rows->Row(y, dst.Row(y));
        return;
    }
    const NearestMap map(src, w, dst.Height());
    Pixel* row = ScratchRow(7, w);
    for (int y = y0; y < y1; ++y) {
        map.GatherRow(src, y, row);
        BlendOverRow(dst.Row(y), row, w);
    }
}

} // namespace engine::gfx
