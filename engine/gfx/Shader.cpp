/*
 * Builds the nearest-texel tables through which a pass reads a source of another size, and lends
 * out per-thread row buffers that grow on demand and are kept between calls.
 */
#include "engine/gfx/Shader.h"

namespace engine::gfx {

namespace {
// Integer arithmetic keeps the mapping exact: 4 source texels onto 2 pixels gives 1 and 3, and 2
// onto 4 gives 0, 0, 1, 1. An empty source maps everything to index 0.
std::vector<int> MapAxis(int sourceSize, int targetSize) {
    std::vector<int> map(static_cast<std::size_t>(targetSize > 0 ? targetSize : 0));
    for (int i = 0; i < targetSize; ++i) {
        // The source texel under the centre of target pixel i.
        long long s = (2LL * i + 1) * sourceSize / (2LL * targetSize);
        if (s >= sourceSize) s = sourceSize - 1;
        map[static_cast<std::size_t>(i)] = static_cast<int>(s < 0 ? 0 : s);
    }
    return map;
}
} // namespace

const Pixel* ZeroRow(int width) {
    thread_local std::vector<Pixel> zeros;
    if (zeros.size() < static_cast<std::size_t>(width)) zeros.assign(static_cast<std::size_t>(width), 0u);
    return zeros.data();
}

// A row keeps whatever its last user left in it, and asking for a wider one may move it, which
// invalidates earlier pointers to that slot.
Pixel* ScratchRow(int slot, int width) {
    thread_local std::vector<Pixel> rows[8];
    auto& row = rows[slot & 7];
    if (row.size() < static_cast<std::size_t>(width)) row.resize(static_cast<std::size_t>(width));
    return row.data();
}

NearestMap::NearestMap(const Texture& source, int targetWidth, int targetHeight)
    : rows_(MapAxis(source.Height(), targetHeight)), cols_(MapAxis(source.Width(), targetWidth)) {}

void NearestMap::GatherRow(const Texture& source, int y, Pixel* out) const {
    const Pixel* row = source.Row(Row(y));
    const std::size_t n = cols_.size();
    for (std::size_t x = 0; x < n; ++x) out[x] = row[cols_[x]];
}

} // namespace engine::gfx
