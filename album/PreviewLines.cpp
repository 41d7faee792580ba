/*
 * Shrinks by a whole-number block size and reduces each block to one pixel, going through the
 * source row by row.
 */
#include "album/PreviewLines.h"

#include "engine/gfx/PixelOps.h"

#include <algorithm>

namespace album {

std::shared_ptr<engine::gfx::Image> ShrinkLines(const std::shared_ptr<engine::gfx::Image>& lines, int size) {
    if (!lines || size <= 0) return lines;
    const int w = lines->Width(), h = lines->Height();
    // Rounded up so the longer side fits: 1000 by 700 with size 300 gives block 4 and a 250 by 175
    // picture, while block 3 would give a width of 334.
    const int block = (std::max(w, h) + size - 1) / size;
    if (block < 2) return lines;
    const int outW = (w + block - 1) / block, outH = (h + block - 1) / block;
    auto small = std::make_shared<engine::gfx::Image>(outW, outH);
    for (int oy = 0; oy < outH; ++oy) {
        engine::gfx::Pixel* out = small->Row(oy);
        std::fill(out, out + outW, engine::gfx::Pixel{0});
        const int y1 = std::min(h, (oy + 1) * block);
        for (int y = oy * block; y < y1; ++y) {
            const engine::gfx::Pixel* in = lines->Row(y);
            for (int ox = 0; ox < outW; ++ox) {
                const int x1 = std::min(w, (ox + 1) * block);
                engine::gfx::Pixel best = out[ox];
                for (int x = ox * block; x < x1; ++x) {
                    // The search goes on from the best pixel of the block's earlier rows; on equal
                    // opacity the earlier pixel stays.
                    if (engine::gfx::PixelA(in[x]) > engine::gfx::PixelA(best)) best = in[x];
                }
                out[ox] = best;
            }
        }
    }
    small->Apply();
    return small;
}

} // namespace album
