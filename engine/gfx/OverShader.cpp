#include "engine/gfx/OverShader.h"

#include <vector>

namespace engine::gfx {

void OverShader::Run(const PassContext& context, int, int y0, int y1) const {
    const Texture& src = context.source;
    RenderTarget& dst = context.target;
    const int w = dst.Width();
    if (src.Empty()) return;
    if (src.Width() == w && src.Height() == dst.Height()) {
        for (int y = y0; y < y1; ++y) BlendOverRow(dst.Row(y), src.Row(y), w);
        return;
    }
    const NearestMap map(src, w, dst.Height());
    std::vector<Pixel> row(static_cast<std::size_t>(w));
    for (int y = y0; y < y1; ++y) {
        map.GatherRow(src, y, row.data());
        BlendOverRow(dst.Row(y), row.data(), w);
    }
}

} // namespace engine::gfx
