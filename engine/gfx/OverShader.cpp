#include "engine/gfx/OverShader.h"

#include "engine/gfx/AlphaRuns.h"

#include <algorithm>
#include <vector>

namespace engine::gfx {

void OverShader::Run(const PassContext& context, int, int y0, int y1) const {
    const Texture& src = context.source;
    RenderTarget& dst = context.target;
    const int w = dst.Width();
    if (src.Empty()) return;
    if (src.Width() == w && src.Height() == dst.Height()) {
        if (src.CoverageRow(0)) {
            // A render target: tiles known to be clear add nothing.
            constexpr int TILE = Texture::COVERAGE_TILE;
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* tiles = src.CoverageRow(y);
                Pixel* out = dst.Row(y);
                const Pixel* in = src.Row(y);
                for (int t = 0, x0 = 0; x0 < w; ++t, x0 += TILE) {
                    if (tiles[t]) BlendOverRow(out + x0, in + x0, std::min(TILE, w - x0));
                }
            }
            return;
        }
        if (const auto runs = AlphaRuns::Of(src)) {
            for (int y = y0; y < y1; ++y) {
                Pixel* out = dst.Row(y);
                const Pixel* in = src.Row(y);
                for (const auto* r = runs->RowBegin(y); r != runs->RowEnd(y); ++r) BlendOverRow(out + r->x0, in + r->x0, r->x1 - r->x0);
            }
            return;
        }
        for (int y = y0; y < y1; ++y) BlendOverRow(dst.Row(y), src.Row(y), w);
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
