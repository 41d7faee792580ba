#include "engine/gfx/ColorSpanIndex.h"

#include "engine/gfx/Texture.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Grid cells of four reds by four greens: a region within the crowd distance of
// another lies in the same cell or a neighbouring one.
constexpr int CELL_SHIFT = 2;
constexpr int CELLS = 256 >> CELL_SHIFT;
constexpr int CROWD_REACH = 3; // the largest channel step below the crowd distance
static_assert(CROWD_REACH * CROWD_REACH < ColorSpanIndex::CrowdDistance2 && (CROWD_REACH + 1) * (CROWD_REACH + 1) >= ColorSpanIndex::CrowdDistance2);
static_assert(CROWD_REACH < (1 << CELL_SHIFT), "a crowded neighbour lies at most one cell away");

std::size_t CellOf(Pixel p) { return (PixelR(p) >> CELL_SHIFT) * CELLS + (PixelG(p) >> CELL_SHIFT); }

int Distance2(Pixel a, Pixel b) {
    const int dr = static_cast<int>(PixelR(a)) - static_cast<int>(PixelR(b));
    const int dg = static_cast<int>(PixelG(a)) - static_cast<int>(PixelG(b));
    const int db = static_cast<int>(PixelB(a)) - static_cast<int>(PixelB(b));
    const int da = static_cast<int>(PixelA(a)) - static_cast<int>(PixelA(b));
    return dr * dr + dg * dg + db * db + da * da;
}

// A colour that is an 8-bit pixel's, as the palette stores them (within
// STEP_SLACK of an 8-bit step in every channel, on the scale the colour
// distance uses): the pixel. False when a channel lies between steps.
constexpr float STEP_SLACK = 1.0f / 64.0f;
bool NearPixel(const Color& c, Pixel& out) {
#if defined(__SSE2__)
    // All four channels at once: adding 1.5 * 2^23 rounds a channel to a whole
    // number and leaves it in the low bits.
    const __m128 v = _mm_mul_ps(_mm_set_ps(c.a, c.b, c.g, c.r), _mm_set1_ps(255.0f));
    const __m128 magic = _mm_set1_ps(12582912.0f);
    const __m128 shifted = _mm_add_ps(v, magic);
    const __m128 off = _mm_sub_ps(v, _mm_sub_ps(shifted, magic));
    const __m128 distance = _mm_max_ps(off, _mm_sub_ps(_mm_setzero_ps(), off));
    const __m128 ok = _mm_and_ps(_mm_and_ps(_mm_cmpgt_ps(v, _mm_set1_ps(-0.5f)), _mm_cmplt_ps(v, _mm_set1_ps(255.5f))),
                                 _mm_cmple_ps(distance, _mm_set1_ps(STEP_SLACK)));
    if (_mm_movemask_ps(ok) != 0xF) return false;
    const __m128i bytes = _mm_and_si128(_mm_castps_si128(shifted), _mm_set1_epi32(0xFF));
    alignas(16) std::uint32_t b[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(b), bytes);
    out = PackPixel(b[0], b[1], b[2], b[3]);
    return true;
#else
    std::uint32_t bytes[4];
    const float channels[4] = {c.r * 255.0f, c.g * 255.0f, c.b * 255.0f, c.a * 255.0f};
    for (int i = 0; i < 4; ++i) {
        const float v = channels[i];
        if (!(v > -0.5f && v < 255.5f)) return false;
        bytes[i] = static_cast<std::uint32_t>(v + 0.5f);
        if (std::fabs(v - static_cast<float>(bytes[i])) > STEP_SLACK) return false;
    }
    out = PackPixel(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
#endif
}

// The limits of the squared distance for which a colour near a region's pixel
// finds that region alone when no other lies within CrowdDistance2 (16, a
// distance of 4) of it: the colour is off the pixel by at most 2 * STEP_SLACK
// (over four channels), so it lies below 4 * STEP_SLACK^2 from the pixel and
// beyond (4 - 2 * STEP_SLACK)^2 = 15.75 from any other region.
constexpr float ALONE_LIMIT_MIN = 0.01f;
constexpr float ALONE_LIMIT_MAX = 15.5f;
static_assert(ALONE_LIMIT_MIN > 4 * STEP_SLACK * STEP_SLACK);
static_assert(ColorSpanIndex::CrowdDistance2 == 16 && ALONE_LIMIT_MAX < (4 - 2 * STEP_SLACK) * (4 - 2 * STEP_SLACK));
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
    index->FileByCell();
    return index;
}

void ColorSpanIndex::FileByCell() {
    const std::size_t cells = static_cast<std::size_t>(CELLS) * CELLS;
    cellStart_.assign(cells + 1, 0);
    for (const auto& r : regions_) ++cellStart_[CellOf(r.color) + 1];
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    cellRegions_.resize(regions_.size());
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < regions_.size(); ++i) cellRegions_[fill[CellOf(regions_[i].color)]++] = {regions_[i].color, static_cast<int>(i)};
    crowded_.assign(regions_.size(), 0);
    for (std::size_t i = 0; i < regions_.size(); ++i) {
        const Pixel p = regions_[i].color;
        const int r = static_cast<int>(PixelR(p)), g = static_cast<int>(PixelG(p));
        const int cr0 = std::max(0, r - CROWD_REACH) >> CELL_SHIFT, cr1 = std::min(255, r + CROWD_REACH) >> CELL_SHIFT;
        const int cg0 = std::max(0, g - CROWD_REACH) >> CELL_SHIFT, cg1 = std::min(255, g + CROWD_REACH) >> CELL_SHIFT;
        bool crowded = false;
        for (int cr = cr0; cr <= cr1 && !crowded; ++cr) {
            for (int cg = cg0; cg <= cg1 && !crowded; ++cg) {
                const std::size_t cell = static_cast<std::size_t>(cr) * CELLS + static_cast<std::size_t>(cg);
                for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                    const auto& other = cellRegions_[k];
                    if (static_cast<std::size_t>(other.region) != i && Distance2(other.color, p) < CrowdDistance2) {
                        crowded = true;
                        break;
                    }
                }
            }
        }
        crowded_[i] = crowded ? 1 : 0;
    }
    reach_.resize(regions_.size());
    for (std::size_t i = 0; i < regions_.size(); ++i) reach_[i] = {regions_[i].minY, regions_[i].maxY, static_cast<std::uint32_t>(regions_[i].spans.size())};
}

int ColorSpanIndex::RegionOfColor(Pixel color) const {
    const std::size_t cell = CellOf(color);
    for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        if (cellRegions_[k].color == color) return cellRegions_[k].region;
    }
    return -1;
}

int ColorSpanIndex::AloneNear(const Color& color, float tolerance) const {
    const float reach = tolerance * 255.0f;
    const float limit = reach * reach;
    // A colour that is a region's own, with no other region crowding it, finds
    // that region alone (see ALONE_LIMIT_MAX).
    Pixel exact;
    if (!(limit >= ALONE_LIMIT_MIN && limit <= ALONE_LIMIT_MAX) || !NearPixel(color, exact)) return -1;
    const int region = RegionOfColor(exact);
    return region >= 0 && !crowded_[static_cast<std::size_t>(region)] ? region : -1;
}

void ColorSpanIndex::FindNear(const Color& color, float tolerance, std::vector<int>& out) const {
    if (const int alone = AloneNear(color, tolerance); alone >= 0) {
        out.push_back(alone);
        return;
    }
    FindNearSearch(color, tolerance, out);
}

void ColorSpanIndex::FindNearSearch(const Color& color, float tolerance, std::vector<int>& out) const {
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
