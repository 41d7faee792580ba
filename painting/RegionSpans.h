#pragma once

#include "engine/gfx/ColorSpanIndex.h"

#include <algorithm>
#include <vector>

namespace painting {

// Calls f(y, x0, x1) for every span of the given regions that lies in rows [y0, y1).
template <class F>
void ForEachRegionSpan(const engine::gfx::ColorSpanIndex& index, const std::vector<int>& regions, int y0, int y1, F&& f) {
    using Span = engine::gfx::ColorSpanIndex::Span;
    for (int r : regions) {
        const auto& region = index.Regions()[static_cast<std::size_t>(r)];
        if (region.maxY < y0 || region.minY >= y1) continue;
        const auto& spans = region.spans;
        auto it = std::lower_bound(spans.begin(), spans.end(), y0, [](const Span& s, int y) { return s.y < y; });
        for (; it != spans.end() && it->y < y1; ++it) f(it->y, it->x0, it->x1);
    }
}

} // namespace painting
