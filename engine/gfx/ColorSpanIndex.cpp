#include "engine/gfx/ColorSpanIndex.h"

#include "engine/gfx/Texture.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine::gfx {

std::shared_ptr<const ColorSpanIndex> ColorSpanIndex::Of(const Texture& texture) {
    static const int key = 0;
    if (auto cached = texture.Derived(&key)) return std::static_pointer_cast<const ColorSpanIndex>(cached);
    auto built = Build(texture);
    texture.SetDerived(&key, built);
    return built;
}

std::shared_ptr<const ColorSpanIndex> ColorSpanIndex::Build(const Texture& texture) {
    auto index = std::make_shared<ColorSpanIndex>();
    index->width_ = texture.Width();
    index->height_ = texture.Height();
    std::unordered_map<Pixel, int> byColor;
    auto& regions = index->regions_;
    const int w = texture.Width();
    int lastRegion = -1;
    Pixel lastColor = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        const Pixel* row = texture.Row(y);
        int x = 0;
        while (x < w) {
            const Pixel c = row[x];
            int end = x + 1;
            while (end < w && row[end] == c) ++end;
            if (lastRegion < 0 || c != lastColor) {
                auto [it, inserted] = byColor.try_emplace(c, static_cast<int>(regions.size()));
                if (inserted) {
                    Region r;
                    r.color = c;
                    r.minX = x;
                    r.minY = y;
                    r.maxX = end - 1;
                    regions.push_back(std::move(r));
                }
                lastRegion = it->second;
                lastColor = c;
            }
            Region& r = regions[static_cast<std::size_t>(lastRegion)];
            r.spans.push_back({y, x, end});
            r.minX = std::min(r.minX, x);
            r.maxX = std::max(r.maxX, end - 1);
            r.maxY = y;
            r.pixelCount += end - x;
            x = end;
        }
    }
    index->byRed_.reserve(regions.size());
    for (std::size_t i = 0; i < regions.size(); ++i) index->byRed_.emplace_back(static_cast<std::uint8_t>(PixelR(regions[i].color)), static_cast<int>(i));
    std::sort(index->byRed_.begin(), index->byRed_.end());
    return index;
}

void ColorSpanIndex::FindNear(const Color& color, float tolerance, std::vector<int>& out) const {
    const float reach = tolerance * 255.0f;
    const float limit = reach * reach;
    const float red = color.r * 255.0f;
    const auto lo = static_cast<int>(std::max(0.0f, std::floor(red - reach)));
    auto it = std::lower_bound(byRed_.begin(), byRed_.end(), std::make_pair(static_cast<std::uint8_t>(std::min(lo, 255)), -1));
    for (; it != byRed_.end() && static_cast<float>(it->first) <= red + reach; ++it) {
        if (ColorDistance2(regions_[static_cast<std::size_t>(it->second)].color, color) < limit) out.push_back(it->second);
    }
}

} // namespace engine::gfx
