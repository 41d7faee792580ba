/*
 * Blends a picture, at up to half strength, into the pixels that two cross-faded patterns mark by
 * their alpha. PrepareRows reads the material once into a TutorialRows pass, whose Row finds the
 * pattern and picture rows, skips tiles without coverage and hands the rest to play::TutorialSpan.
 * That function uses eight-pixel, four-pixel or single-pixel arithmetic, depending on the build
 * and its flag. The blend weight runs from 0 to 256, and at either end Row puts zeros in place of
 * the pattern that has no weight.
 */
#include "painting/TutorialHighlightShader.h"

#include "engine/gfx/ShaderProperty.h"
#include "painting/PlayRows.h"

#include <algorithm>

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace painting {

using namespace engine::gfx;

TutorialHighlightShader::TutorialHighlightShader(std::string name)
    : Shader(std::move(name)), prevTex_(ShaderProperty::ID("_PrevTex")), colorTex_(ShaderProperty::ID("_ColorTex")),
      blend_(ShaderProperty::ID("_Blend")) {}

namespace {
#if defined(__SSE2__)
// The picture over four destination pixels by half the mixed pattern coverage.
inline void TutorialGroup(Pixel* out, const Pixel* cur, const Pixel* prev, const Pixel* pic, std::uint32_t blend) {
    auto load = [](const Pixel* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); };
    // Channels are widened to 16 bits first; selector 0xFF then copies lane 3, the alpha, over all
    // four lanes of its pixel.
    auto alpha = [](__m128i v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); };
    const __m128i zero = _mm_setzero_si128();
    const __m128i b = _mm_set1_epi16(static_cast<short>(blend)), ib = _mm_set1_epi16(static_cast<short>(256 - blend));
    const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    const __m128i c = load(cur), p = load(prev), s = load(pic), d = load(out);
    auto half = [&](__m128i c16, __m128i p16, __m128i s16, __m128i d16) {
        // The weights add up to 256, so the sum is at most 255 * 256 = 65280 and still fits an
        // unsigned 16-bit lane.
        const __m128i hw = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(alpha(p16), ib), _mm_mullo_epi16(alpha(c16), b)), 8);
        // Shifting by 9 instead of 8 halves the strength: with hw and picture alpha both 255,
        // 65025 >> 9 gives 127. At blend 128 with only the previous pattern at 255, hw is 127 and
        // a is 63.
        const __m128i a = _mm_srli_epi16(_mm_mullo_epi16(hw, alpha(s16)), 9);
        // Adding 128 and then x >> 8 divides by 255 with rounding inside 16 bits. Where a is 0 the
        // destination comes back exactly: 200 gives 51128, plus 199, and the shift returns 200.
        const __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(c255, a))), c128);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(lo, hi));
}
#endif

#if GAME_HAS_WIDE
// TutorialGroup for two pixels a 16-bit lane group, sixteen channels a vector.
GAME_WIDE inline __m256i TutorialHalfWide(__m256i c16, __m256i p16, __m256i s16, __m256i d16, __m256i b, __m256i ib) {
    const __m256i c255 = _mm256_set1_epi16(255), c128 = _mm256_set1_epi16(128);
    const __m256i pa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(p16, 0xFF), 0xFF);
    const __m256i ca = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(c16, 0xFF), 0xFF);
    const __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF);
    const __m256i hw = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(pa, ib), _mm256_mullo_epi16(ca, b)), 8);
    const __m256i a = _mm256_srli_epi16(_mm256_mullo_epi16(hw, sa), 9);
    const __m256i x = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s16, a), _mm256_mullo_epi16(d16, _mm256_sub_epi16(c255, a))), c128);
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// The tutorial hint over n pixels with eight-pixel groups; groups neither
// pattern marks are left as they are.
GAME_WIDE void TutorialSpanWide(Pixel* out, const Pixel* c, const Pixel* p, const Pixel* pic, std::uint32_t blend, int n) {
    const __m256i b = _mm256_set1_epi16(static_cast<short>(blend)), ib = _mm256_set1_epi16(static_cast<short>(256 - blend));
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i cv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + i));
        const __m256i pv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        if (_mm256_testz_si256(_mm256_or_si256(cv, pv), alphaMask)) continue;
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pic + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        // Unpacking and the final pack both work within 128-bit halves, so the pixels return to
        // their original order without a permute.
        const __m256i lo = TutorialHalfWide(_mm256_unpacklo_epi8(cv, zero), _mm256_unpacklo_epi8(pv, zero), _mm256_unpacklo_epi8(s, zero),
                                            _mm256_unpacklo_epi8(d, zero), b, ib);
        const __m256i hi = TutorialHalfWide(_mm256_unpackhi_epi8(cv, zero), _mm256_unpackhi_epi8(pv, zero), _mm256_unpackhi_epi8(s, zero),
                                            _mm256_unpackhi_epi8(d, zero), b, ib);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    // The tail of fewer than eight pixels must pass false: with true, TutorialSpan would call back
    // here with the same n and never finish.
    if (i < n) play::TutorialSpan(out + i, c + i, p + i, pic + i, blend, n - i, false);
}
#endif
} // namespace

void play::TutorialSpan(Pixel* out, const Pixel* c, const Pixel* p, const Pixel* pic, std::uint32_t blend, int n, bool wide) {
#if GAME_HAS_WIDE
    if (wide) {
        TutorialSpanWide(out, c, p, pic, blend, n);
        return;
    }
#else
    (void)wide;
#endif
    int x = 0;
    while (x < n) {
        x += ClearRun(c, p, x, n);
        if (x >= n) break;
        const int end = std::min(n, x + 4);
#if defined(__SSE2__)
        // The vector form reads and writes four whole pixels, so a shorter remainder takes the
        // loop below and stays inside the span.
        if (end - x == 4) {
            TutorialGroup(out + x, c + x, p + x, pic + x, blend);
            x = end;
            continue;
        }
#endif
        for (int k = x; k < end; ++k) {
            const std::uint32_t hw = (PixelA(p[k]) * (256 - blend) + PixelA(c[k]) * blend) >> 8;
            const std::uint32_t a = (hw * PixelA(pic[k])) >> 9;
            if (a != 0) out[k] = BlendOver(pic[k], out[k], a);
        }
        x = end;
    }
}

namespace {
// Keeps the settings of one draw, so that Row needs only a row number and an output. The textures
// are borrowed and must outlive the pass.
class TutorialRows : public play::TutorialRowPass {
public:
    TutorialRows(const Texture& cur, const Texture* prev, const Texture* picture, std::uint32_t blend, int w, int h, bool wide)
        : cur_(cur), prev_(prev), picture_(picture), blend_(blend), w_(w), h_(h), wide_(wide) {}

    // Succeeds only when no resampling is needed: each pattern with weight and the picture must
    // match the target's size, and those patterns must also supply coverage. On false, inputs is
    // left untouched; on success a pattern without weight is passed as null.
    bool Inputs(play::TutorialInputs& inputs) const override {
        auto tiled = [&](const Texture* t) { return t && !t->Empty() && t->Width() == w_ && t->Height() == h_ && t->CoverageRow(0); };
        const bool curUsed = blend_ != 0, prevUsed = blend_ != 256;
        if ((curUsed && !tiled(&cur_)) || (prevUsed && !tiled(prev_))) return false;
        if (!picture_ || picture_->Width() != w_ || picture_->Height() != h_) return false;
        inputs.cur = curUsed ? &cur_ : nullptr;
        inputs.prev = prevUsed ? prev_ : nullptr;
        inputs.picture = picture_;
        inputs.blend = blend_;
        return true;
    }

    void Row(int y, Pixel* out) const override {
        const std::uint32_t blend = blend_;
        const int w = w_, h = h_;
        const Texture& cur = cur_;
        const Texture* prev = prev_;
        const Texture* picture = picture_;
        // Missing or empty textures read as zeros, and those of another size are gathered by
        // nearest mapping into a scratch row. Current, previous and picture use slots 0, 1 and 2,
        // so that one gathered row does not overwrite another.
        auto rowOf = [&](const Texture* t, int row, int slot) -> const Pixel* {
            if (!t || t->Empty()) return ZeroRow(w);
            if (t->Width() == w && t->Height() == h) return t->Row(row);
            Pixel* buffer = ScratchRow(slot, w);
            NearestMap(*t, w, h).GatherRow(*t, row, buffer);
            return buffer;
        };
        // A settled cross-fade reads one pattern only; the other counts as clear.
        const bool curUsed = blend != 0, prevUsed = blend != 256;
        const auto* clearTiles = reinterpret_cast<const std::uint8_t*>(ZeroRow(w));
        const Pixel* c = curUsed ? rowOf(&cur, y, 0) : ZeroRow(w);
        const Pixel* p = prevUsed ? rowOf(prev, y, 1) : ZeroRow(w);
        const Pixel* pic = nullptr;
        // Tiles neither pattern covers are skipped unread.
        const std::uint8_t* curTiles = !curUsed ? clearTiles : cur.Width() == w && cur.Height() == h ? cur.CoverageRow(y) : nullptr;
        const std::uint8_t* prevTiles = !prevUsed ? clearTiles : prev && prev->Width() == w && prev->Height() == h ? prev->CoverageRow(y) : nullptr;
        // A null here means that coverage is unknown, not that it is clear, so the whole row has
        // to be processed.
        if (!curTiles || !prevTiles) {
            play::TutorialSpan(out, c, p, rowOf(picture, y, 2), blend, w, wide_);
            return;
        }
        constexpr int TILE = Texture::COVERAGE_TILE;
        for (int t = 0, x = 0; x < w; ++t, x += TILE) {
            if (!(curTiles[t] | prevTiles[t])) continue;
            // The picture row is fetched at the first marked tile, so a row without marks costs no
            // resampling.
            if (!pic) pic = rowOf(picture, y, 2);
            const int n = std::min(TILE, w - x);
            play::TutorialSpan(out + x, c + x, p + x, pic + x, blend, n, wide_);
        }
    }

private:
    const Texture& cur_;
    const Texture* prev_;
    const Texture* picture_;
    std::uint32_t blend_;
    int w_, h_;
    bool wide_;
};
} // namespace

// Returns null when there is no picture to show, and Run then leaves the target as it is.
std::unique_ptr<RowPass> TutorialHighlightShader::PrepareRows(const PassContext& context, int) const {
    const Texture* picture = context.material.GetTexture(colorTex_);
    if (!picture || picture->Empty()) return nullptr;
    // Clamping first keeps 256 - blend from wrapping below zero. Rounding turns 0.5 into 128 and 1
    // into exactly 256, the value at which the previous pattern is dropped.
    const std::uint32_t blend = static_cast<std::uint32_t>(std::lround(engine::Clamp01(context.material.GetFloat(blend_)) * 256.0f));
    return std::make_unique<TutorialRows>(context.source, context.material.GetTexture(prevTex_), picture, blend, context.target.Width(),
                                          context.target.Height(), context.wideVectors);
}

void TutorialHighlightShader::Run(const PassContext& context, int pass, int y0, int y1) const {
    const auto rows = PrepareRows(context, pass);
    if (!rows) return;
    for (int y = y0; y < y1; ++y) rows->Row(y, context.target.Row(y));
}

} // namespace painting
