#include "engine/gfx/ColorSpanIndex.h"

#include "engine/gfx/Texture.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine::gfx {

namespace {
std::uint32_t SortKey(Pixel p) { return PixelR(p) << 24 | PixelG(p) << 16 | PixelB(p) << 8 | PixelA(p); }

// The channel values 0..255 whose distance to value alone is below the limit,
// computed as the colour distance computes it, so no value the distance test
// keeps is left out (the other channels only add to the sum).
std::pair<int, int> ChannelRange(float value, float reach, float limit) {
    const int from = static_cast<int>(std::max(0.0f, std::floor(value - reach) - 1.0f));
    const int to = static_cast<int>(std::min(255.0f, std::ceil(value + reach) + 1.0f));
    int lo = to + 1, hi = from - 1;
    for (int v = from; v <= to; ++v) {
        const float d = static_cast<float>(v) - value;
        if (d * d < limit) {
            lo = std::min(lo, v);
            hi = v;
        }
    }
    return {lo, hi};
}
} // namespace

namespace {
const int key = 0;
} // namespace

std::shared_ptr<const ColorSpanIndex> ColorSpanIndex::Of(const Texture& texture) {
    if (auto cached = texture.Derived(&key)) return std::static_pointer_cast<const ColorSpanIndex>(cached);
    auto built = Build(texture);
    texture.SetDerived(&key, built);
    return built;
}

std::shared_ptr<const ColorSpanIndex> ColorSpanIndex::Build(const Texture& texture) {
    Builder builder(texture.Width(), texture.Height());
    for (int y = 0; y < texture.Height(); ++y) builder.AddRow(y, texture.Row(y));
    return builder.Finish();
}

ColorSpanIndex::Builder::Builder(int width, int height) : width_(width), height_(height), rows_(static_cast<std::size_t>(height)) {}

void ColorSpanIndex::Builder::AddRow(int y, const Pixel* row) {
    const std::size_t begin = runs_.size();
    const int w = width_;
    int x = 0;
    while (x < w) {
        const Pixel c = row[x];
        int end = x + 1;
        while (end < w && row[end] == c) ++end;
        runs_.push_back({end, c});
        x = end;
    }
    rows_[static_cast<std::size_t>(y)] = {begin, runs_.size()};
}

std::shared_ptr<const ColorSpanIndex> ColorSpanIndex::Builder::Finish(const Texture& texture) {
    auto built = Finish();
    texture.SetDerived(&key, built);
    return built;
}

std::shared_ptr<const ColorSpanIndex> ColorSpanIndex::Builder::Finish() {
    auto index = std::make_shared<ColorSpanIndex>();
    index->width_ = width_;
    index->height_ = height_;
    std::unordered_map<Pixel, int> byColor;
    auto& regions = index->regions_;
    int lastRegion = -1;
    Pixel lastColor = 0;
    index->rowStart_.reserve(static_cast<std::size_t>(height_) + 1);
    index->runs_.reserve(runs_.size());
    for (int y = 0; y < height_; ++y) {
        index->rowStart_.push_back(index->runs_.size());
        const auto [from, to] = rows_[static_cast<std::size_t>(y)];
        int x = 0;
        for (std::size_t i = from; i < to; ++i) {
            const Pixel c = runs_[i].color;
            const int end = runs_[i].x1;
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
            index->runs_.push_back({end, lastRegion});
            r.minX = std::min(r.minX, x);
            r.maxX = std::max(r.maxX, end - 1);
            r.maxY = y;
            r.pixelCount += end - x;
            x = end;
        }
    }
    index->rowStart_.push_back(index->runs_.size());
    index->byColor_.reserve(regions.size());
    for (std::size_t i = 0; i < regions.size(); ++i) index->byColor_.emplace_back(SortKey(regions[i].color), static_cast<int>(i));
    std::sort(index->byColor_.begin(), index->byColor_.end());
    std::size_t at = 0;
    for (std::size_t r = 0; r <= 256; ++r) {
        while (at < index->byColor_.size() && (index->byColor_[at].first >> 24) < r) ++at;
        index->redStart_[r] = at;
    }
    return index;
}

void ColorSpanIndex::FindNear(const Color& color, float tolerance, std::vector<int>& out) const {
    const float reach = tolerance * 255.0f;
    const float limit = reach * reach;
    // A colour closer than the tolerance is that close in every channel.
    const auto [rLo, rHi] = ChannelRange(color.r * 255.0f, reach, limit);
    const auto [gLo, gHi] = ChannelRange(color.g * 255.0f, reach, limit);
    if (rLo > rHi || gLo > gHi) return;
    using Entry = std::pair<std::uint32_t, int>;
    auto below = [](const Entry& e, std::uint32_t key) { return e.first < key; };
    for (int r = rLo; r <= rHi; ++r) {
        // Within the regions of this red, those of the green range lie together.
        const auto first = byColor_.begin() + static_cast<std::ptrdiff_t>(redStart_[static_cast<std::size_t>(r)]);
        const auto last = byColor_.begin() + static_cast<std::ptrdiff_t>(redStart_[static_cast<std::size_t>(r) + 1]);
        if (first == last) continue;
        const auto red = static_cast<std::uint32_t>(r) << 24;
        for (auto it = std::lower_bound(first, last, red | static_cast<std::uint32_t>(gLo) << 16, below); it != last && static_cast<int>((it->first >> 16) & 0xFF) <= gHi; ++it) {
            if (ColorDistance2(regions_[static_cast<std::size_t>(it->second)].color, color) < limit) out.push_back(it->second);
        }
    }
}

} // namespace engine::gfx
