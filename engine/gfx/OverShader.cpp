#include "engine/gfx/OverShader.h"

#include "engine/gfx/AlphaRuns.h"

#include <algorithm>
#include <vector>

namespace engine::gfx {

namespace {
// How many rows ahead tiles are prefetched.
constexpr int AHEAD = 2;

#if GAME_HAS_WIDE
// Four pixels of 16-bit channels over four, exactly as BlendOver.
GAME_WIDE inline __m256i BlendOverHalf(__m256i s16, __m256i d16) {
    const __m256i c255 = _mm256_set1_epi16(255), c128 = _mm256_set1_epi16(128);
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF);
    const __m256i x = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s16, a), _mm256_mullo_epi16(d16, _mm256_sub_epi16(c255, a))), c128);
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// Eight straight-alpha pixels over eight, exactly as BlendOver.
GAME_WIDE inline __m256i BlendOver8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(BlendOverHalf(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                               BlendOverHalf(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
}

// The runs of a row of sparse line art over the row, eight pixels a step
// without a branch on the pixels: the lanes past a run's end read no source
// (a clear pixel, which leaves the destination as it is). A run whose last
// step would pass the row's end takes BlendOverRow.
GAME_WIDE void BlendRunsWide(Pixel* out, const AlphaRuns::Run* r, const AlphaRuns::Run* end, const Pixel* packed, int width) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (; r != end; ++r) {
        const int n = r->x1 - r->x0;
        Pixel* d = out + r->x0;
        if (r->x0 + ((n + 7) & ~7) > width) {
            BlendOverRow(d, packed, n);
        } else {
            for (int i = 0; i < n; i += 8) {
                const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
                const __m256i src = _mm256_maskload_epi32(reinterpret_cast<const int*>(packed + i), mask);
                const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), BlendOver8(src, dst));
            }
        }
        packed += n;
    }
}
#endif

// A source of the target's size over a row: tiles known clear (a render
// target's) or the runs of set pixels (sparse line art) only, else every pixel.
class OverRows : public RowPass {
public:
    OverRows(const Texture& source, int width, bool wide) : src_(source), width_(width), tiled_(source.CoverageRow(0) != nullptr), wide_(wide) {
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
#if GAME_HAS_WIDE
            if (wide_) {
                BlendRunsWide(out, runs_->RowBegin(y), runs_->RowEnd(y), packed, width_);
                return;
            }
#endif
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
    bool wide_;
    std::shared_ptr<const AlphaRuns> runs_;
};
} // namespace

std::unique_ptr<RowPass> OverShader::PrepareRows(const PassContext& context, int) const {
    const Texture& src = context.source;
    if (src.Empty() || src.Width() != context.target.Width() || src.Height() != context.target.Height()) return nullptr;
    return std::make_unique<OverRows>(src, context.target.Width(), context.wideVectors);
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
