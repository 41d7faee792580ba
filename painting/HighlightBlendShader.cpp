#include "painting/HighlightBlendShader.h"

#include "engine/gfx/ShaderProperty.h"
#include "painting/GreyPicture.h"
#include "painting/PlayRows.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <vector>
#include <cmath>

namespace painting {

using namespace engine::gfx;

HighlightBlendShader::HighlightBlendShader(std::string name)
    : Shader(std::move(name)), curTex_(ShaderProperty::ID("_CurTex")), prevTex_(ShaderProperty::ID("_PrevTex")), blend_(ShaderProperty::ID("_Blend")),
      alpha_(ShaderProperty::ID("_Alpha")), glow_(ShaderProperty::ID("_Glow")), colored_(ShaderProperty::ID("_Colored")),
      glowT_(ShaderProperty::ID("_GlowT")) {}

namespace {

struct Style {
    std::uint32_t blend;  // 0..256
    std::uint32_t alpha;  // 0..256: how much of the checker pattern shows (products with a weight of 256 would overflow 16 bits, so 256 skips them)
    std::uint32_t strength; // 0..256: how strongly a marked pixel takes the highlight (see StyleOf)
    std::uint32_t glowAdd; // 0..80
    bool colored;
    bool opaque;  // the picture has no transparent pixel
    bool plain;   // settled blend (0 or 1), full strength, no glow, no tint, opaque picture
};

inline std::uint32_t Channel(std::uint32_t grey, std::uint32_t highlight, std::uint32_t weight) {
    // grey + (highlight - grey) * weight / 256, in unsigned arithmetic.
    return (grey * (256 - weight) + highlight * weight) >> 8;
}

inline Pixel HighlightPixel(Pixel c, Pixel p, Pixel m, Pixel g, Pixel d, const Style& s) {
    std::uint32_t hw = (PixelA(p) * (256 - s.blend) + PixelA(c) * s.blend) >> 8;
    hw += hw >> 7; // 0..256, so a full mark shows the pattern exactly
    std::uint32_t shade = std::max(PixelR(c), PixelR(p));
    if (s.alpha != 256) shade = 255 - (((255 - shade) * s.alpha) >> 8); // the checker fades to plain
    const std::uint32_t weight = s.strength == 256 ? hw : (hw * s.strength) >> 8;
    std::uint32_t hr = shade, hg = shade, hb = shade;
    if (s.colored) {
        hr = (PixelR(m) * shade) >> 8;
        hg = (PixelG(m) * shade) >> 8;
        hb = (PixelB(m) * shade) >> 8;
    }
    hr = std::min(255u, hr + s.glowAdd);
    hg = std::min(255u, hg + s.glowAdd);
    hb = std::min(255u, hb + s.glowAdd);
    const std::uint32_t gv = PixelR(g);
    const Pixel out = PackPixel(Channel(gv, hr, weight), Channel(gv, hg, weight), Channel(gv, hb, weight), PixelA(m));
    return BlendOver(out, d, PixelA(m));
}

#if defined(__SSE2__)
// HighlightPixel for two pixels held as eight 16-bit channels.
inline __m128i HighlightHalf(__m128i c, __m128i p, __m128i m, __m128i g, __m128i d, const Style& s) {
    auto channel = [](__m128i v, int k) {
        const int sel = k | (k << 2) | (k << 4) | (k << 6);
        switch (sel) {
        case 0: return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0), 0);
        default: return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF);
        }
    };
    const __m128i blend = _mm_set1_epi16(static_cast<short>(s.blend));
    const __m128i invBlend = _mm_set1_epi16(static_cast<short>(256 - s.blend));
    const __m128i c256 = _mm_set1_epi16(256), c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    __m128i hw = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(channel(p, 3), invBlend), _mm_mullo_epi16(channel(c, 3), blend)), 8);
    hw = _mm_add_epi16(hw, _mm_srli_epi16(hw, 7));
    __m128i shade = channel(_mm_max_epi16(c, p), 0);
    if (s.alpha != 256)
        shade = _mm_sub_epi16(c255, _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(c255, shade), _mm_set1_epi16(static_cast<short>(s.alpha))), 8));
    __m128i hl = s.colored ? _mm_srli_epi16(_mm_mullo_epi16(m, shade), 8) : shade;
    hl = _mm_min_epi16(_mm_add_epi16(hl, _mm_set1_epi16(static_cast<short>(s.glowAdd))), c255);
    const __m128i weight = s.strength == 256 ? hw : _mm_srli_epi16(_mm_mullo_epi16(hw, _mm_set1_epi16(static_cast<short>(s.strength))), 8);
    const __m128i grey = channel(g, 0);
    __m128i out = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(grey, _mm_sub_epi16(c256, weight)), _mm_mullo_epi16(hl, weight)), 8);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    out = _mm_or_si128(_mm_andnot_si128(alphaLanes, out), _mm_and_si128(alphaLanes, m));
    const __m128i a = channel(m, 3);
    const __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(out, a), _mm_mullo_epi16(d, _mm_sub_epi16(c255, a))), c128);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
#endif

void BlendSegment(Pixel* dst, const Pixel* main, const Pixel* grey, const Pixel* cur, const Pixel* prev, int i, int n, const Style& s) {
    while (i < n) {
        // Where neither pattern marks anything, the grey picture goes over as it is.
        const int clear = ClearRun(cur, prev, i, n);
        if (clear > 0) {
            BlendOverRow(dst + i, grey + i, clear);
            i += clear;
            continue;
        }
#if defined(__SSE2__)
        if (i + 4 <= n && s.plain) {
            // Settled cross-fade, plain style, opaque picture: a pixel is either the
            // checker shade (fully marked) or grey (unmarked).
            const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
            const __m128i mark = _mm_loadu_si128(reinterpret_cast<const __m128i*>((s.blend == 256 ? cur : prev) + i));
            const __m128i a = _mm_and_si128(mark, alphaMask);
            const __m128i full = _mm_cmpeq_epi32(a, alphaMask);
            const __m128i none = _mm_cmpeq_epi32(a, _mm_setzero_si128());
            if (_mm_movemask_epi8(_mm_or_si128(full, none)) == 0xFFFF) {
                // The shade is the larger red of the two patterns, as in the general rule.
                const __m128i other = _mm_loadu_si128(reinterpret_cast<const __m128i*>((s.blend == 256 ? prev : cur) + i));
                const __m128i red = _mm_and_si128(_mm_max_epu8(mark, other), _mm_set1_epi32(0xFF));
                const __m128i shade = _mm_or_si128(_mm_or_si128(red, _mm_slli_epi32(red, 8)), _mm_or_si128(_mm_slli_epi32(red, 16), alphaMask));
                const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(grey + i));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_and_si128(full, shade), _mm_andnot_si128(full, g)));
                i += 4;
                continue;
            }
        }
        if (i + 4 <= n) {
            auto load = [](const Pixel* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); };
            const __m128i zero = _mm_setzero_si128();
            const __m128i c = load(cur + i), p = load(prev + i), m = load(main + i), g = load(grey + i), d = load(dst + i);
            const __m128i lo = HighlightHalf(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(m, zero),
                                             _mm_unpacklo_epi8(g, zero), _mm_unpacklo_epi8(d, zero), s);
            const __m128i hi = HighlightHalf(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(m, zero),
                                             _mm_unpackhi_epi8(g, zero), _mm_unpackhi_epi8(d, zero), s);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
            i += 4;
            continue;
        }
#endif
        const int end = std::min(n, i + 4);
        for (int k = i; k < end; ++k) dst[k] = HighlightPixel(cur[k], prev[k], main[k], grey[k], dst[k], s);
        i = end;
    }
}

// One row, tile by tile: tiles that neither pattern covers take the grey picture
// without reading the patterns. The grey levels are widened into pixels as they
// are used, a tile at a time where something is highlighted.
// `ahead` names the rows after this one, whose covered tiles are prefetched.
struct Ahead {
    const Pixel* main = nullptr;
    const Pixel* cur = nullptr;
    const Pixel* prev = nullptr;
    const std::uint8_t* curTiles = nullptr;
    const std::uint8_t* prevTiles = nullptr;
};

void BlendRow(Pixel* dst, const Pixel* main, const GreyPicture& grey, int y, const Pixel* cur, const Pixel* prev, const std::uint8_t* curTiles,
              const std::uint8_t* prevTiles, int n, const Style& s, const Ahead& ahead = {}) {
    constexpr int TILE = Texture::COVERAGE_TILE;
    // The next row's highlighted tiles (the patterns and the picture there,
    // read by this pass and by the tutorial pass after it) are asked for
    // along the way, up to the tile being drawn.
    const bool prefetch = ahead.curTiles && ahead.prevTiles;
    int asked = 0;
    auto askUpTo = [&](int tileEnd) {
        if (!prefetch) return;
        for (; asked < tileEnd && asked * TILE < n; ++asked) {
            if (!(ahead.curTiles[asked] | ahead.prevTiles[asked])) continue;
            const int x0 = asked * TILE, len = std::min(TILE, n - x0);
            if (ahead.curTiles[asked]) PrefetchPixels(ahead.cur + x0, len);
            if (ahead.prevTiles[asked]) PrefetchPixels(ahead.prev + x0, len);
            PrefetchPixels(ahead.main + x0, len);
        }
    };
    if (!curTiles || !prevTiles) {
        Pixel* row = ScratchRow(6, n);
        grey.ExpandRow(main, y, 0, n, row);
        BlendSegment(dst, main, row, cur, prev, 0, n, s);
        return;
    }
    alignas(16) Pixel tile[TILE];
    for (int t = 0, x0 = 0; x0 < n; ++t, x0 += TILE) {
        const int x1 = std::min(n, x0 + TILE);
        askUpTo(t + 1);
        if (curTiles[t] | prevTiles[t]) {
            grey.ExpandRow(main, y, x0, x1 - x0, tile);
            BlendSegment(dst + x0, main + x0, tile, cur + x0, prev + x0, 0, x1 - x0, s);
        } else if (s.opaque) {
            // Uncovered tiles in a row: the opaque grey picture is widened in one go.
            int end = x1, next = t + 1;
            while (end < n && !(curTiles[next] | prevTiles[next])) {
                end = std::min(n, end + TILE);
                ++next;
            }
            grey.ExpandRow(main, y, x0, end - x0, dst + x0);
            askUpTo(next);
            t = next - 1;
            x0 = end - TILE;
        } else {
            grey.ExpandRow(main, y, x0, x1 - x0, tile);
            BlendOverRow(dst + x0, tile, x1 - x0);
        }
    }
}

#if defined(__SSE2__)
// Sixteen opaque grey pixels from sixteen levels.
inline void WidenOpaque16(const std::uint8_t* level, Pixel* out) {
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(level));
    const __m128i lo = _mm_unpacklo_epi8(v, v), hi = _mm_unpackhi_epi8(v, v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(_mm_unpacklo_epi16(lo, lo), alphaMask));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_or_si128(_mm_unpackhi_epi16(lo, lo), alphaMask));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_or_si128(_mm_unpacklo_epi16(hi, hi), alphaMask));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), _mm_or_si128(_mm_unpackhi_epi16(hi, hi), alphaMask));
}
#endif

// Paint over the opaque grey picture on n pixels, as widening the grey and
// blending the paint over it gives: sixteen-pixel blocks of opaque paint are
// copied without the grey being read, clear ones take the grey alone.
void PaintOverGrey(Pixel* out, const Pixel* paint, const GreyPicture& grey, const Pixel* main, int y, int x, int n) {
    int i = 0;
#if defined(__SSE2__)
    const std::uint8_t* level = grey.Levels(y) + x;
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(paint + i));
        const __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(paint + i + 4));
        const __m128i s2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(paint + i + 8));
        const __m128i s3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(paint + i + 12));
        const __m128i all = _mm_and_si128(_mm_and_si128(s0, s1), _mm_and_si128(s2, s3));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(all, alphaMask), alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), s0);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), s1);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), s2);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 12), s3);
            continue;
        }
        WidenOpaque16(level + i, out + i);
        const __m128i any = _mm_or_si128(_mm_or_si128(s0, s1), _mm_or_si128(s2, s3));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(any, alphaMask), zero)) == 0xFFFF) continue;
        BlendOverRow(out + i, paint + i, 16);
    }
#endif
    if (i < n) {
        grey.ExpandRow(main, y, x + i, n - i, out + i);
        BlendOverRow(out + i, paint + i, n - i);
    }
}

// Tiles that nothing highlights, from x0 to x1: the paint over the grey
// picture where the paint's tiles are covered, else the grey alone. The paint
// tiles of a row ahead are asked for along the way.
struct PaintRows {
    const Pixel* paint;
    const std::uint8_t* tiles;
    const Pixel* ahead;              // the paint PAINT_AHEAD rows on, or null
    const std::uint8_t* aheadTiles;
};

void UnmarkedTiles(Pixel* out, const PaintRows& paint, const GreyPicture& grey, const Pixel* main, int y, int x0, int x1) {
    constexpr int TILE = Texture::COVERAGE_TILE;
    for (int x = x0; x < x1; x += TILE) {
        const int t = x / TILE, n = std::min(TILE, x1 - x);
        if (paint.ahead && paint.aheadTiles[t]) PrefetchPixels(paint.ahead + x, n);
        if (paint.tiles[t]) {
            PaintOverGrey(out + x, paint.paint + x, grey, main, y, x, n);
        } else {
            grey.ExpandRow(main, y, x, n, out + x);
        }
    }
}

#if GAME_HAS_WIDE
// UnmarkedTiles with 256-bit vectors. Blocks of sixteen paint pixels are
// opaque (copied), clear (the grey widened) or mixed; mixed blocks whose
// alphas are all 0 or 255 (the edge of a region painted with an opaque
// picture) take paint or grey by pixel, as blending by those alphas gives.
GAME_WIDE void UnmarkedTilesWide(Pixel* out, const PaintRows& paint, const GreyPicture& grey, const Pixel* main, int y, int x0, int x1) {
    constexpr int TILE = Texture::COVERAGE_TILE;
    const std::uint8_t* levels = grey.Levels(y);
    const __m256i lowMask = _mm256_setr_epi8(0, 0, 0, -1, 1, 1, 1, -1, 2, 2, 2, -1, 3, 3, 3, -1, 4, 4, 4, -1, 5, 5, 5, -1, 6, 6, 6, -1, 7, 7, 7, -1);
    const __m256i highMask = _mm256_setr_epi8(8, 8, 8, -1, 9, 9, 9, -1, 10, 10, 10, -1, 11, 11, 11, -1, 12, 12, 12, -1, 13, 13, 13, -1, 14, 14, 14, -1,
                                              15, 15, 15, -1);
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ones = _mm256_set1_epi32(-1);
    for (int x = x0; x < x1; x += TILE) {
        const int t = x / TILE, end = std::min(x + TILE, x1);
        if (paint.ahead && paint.aheadTiles[t]) PrefetchPixels(paint.ahead + x, end - x);
        int i = x;
        if (!paint.tiles[t]) {
            for (; i + 16 <= end; i += 16) {
                const __m256i v = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(levels + i)));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_or_si256(_mm256_shuffle_epi8(v, lowMask), alphaMask));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8), _mm256_or_si256(_mm256_shuffle_epi8(v, highMask), alphaMask));
            }
            if (i < end) grey.ExpandRow(main, y, i, end - i, out + i);
            continue;
        }
        const Pixel* src = paint.paint;
        for (; i + 16 <= end; i += 16) {
            const __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
            const __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 8));
            // Every alpha 255: the alpha bits of the AND are all set.
            if (_mm256_testc_si256(_mm256_and_si256(s0, s1), alphaMask)) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), s0);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8), s1);
                continue;
            }
            const __m256i v = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(levels + i)));
            const __m256i g0 = _mm256_or_si256(_mm256_shuffle_epi8(v, lowMask), alphaMask);
            const __m256i g1 = _mm256_or_si256(_mm256_shuffle_epi8(v, highMask), alphaMask);
            const __m256i a0 = _mm256_and_si256(s0, alphaMask), a1 = _mm256_and_si256(s1, alphaMask);
            const __m256i f0 = _mm256_cmpeq_epi32(a0, alphaMask), f1 = _mm256_cmpeq_epi32(a1, alphaMask);
            const __m256i settled =
                _mm256_and_si256(_mm256_or_si256(f0, _mm256_cmpeq_epi32(a0, zero)), _mm256_or_si256(f1, _mm256_cmpeq_epi32(a1, zero)));
            if (_mm256_testc_si256(settled, ones)) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_blendv_epi8(g0, s0, f0));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8), _mm256_blendv_epi8(g1, s1, f1));
                continue;
            }
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), g0);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8), g1);
            BlendOverRow(out + i, src + i, 16);
        }
        if (i < end) {
            grey.ExpandRow(main, y, i, end - i, out + i);
            BlendOverRow(out + i, src + i, end - i);
        }
    }
}
#endif

// A settled highlight pattern in compact form, for the plain style's tiles:
// for each covered tile whose sixteen-pixel blocks are all fully marked or
// not at all, the colour each fully marked pixel takes before the paint (the
// checker shade, with the tutorial hint's picture laid over it where the
// hint is drawn) and a bit a pixel for "fully marked", kept in drawing
// order, so a tile reads one stream instead of the pattern and the picture
// at a row's distance each. A pattern stays as it is while its number is
// selected, so the form is made once per change of the pattern (or of the
// picture) and kept with the pattern. Pixels past a tile's last whole block
// are left out: the tile's tail is drawn from the pattern itself.
struct MarkTile {
    Pixel colour[Texture::COVERAGE_TILE];
    std::uint16_t full[Texture::COVERAGE_TILE / 16];
};

class MarkTiles {
public:
    // For the pattern, with the hint's picture (of the pattern's size) or
    // null; null for a pattern without coverage tiles, or without 256-bit forms.
    static std::shared_ptr<const MarkTiles> Of(const Texture& pattern, const Texture* picture) {
#if GAME_HAS_WIDE
        static constexpr int key = 0;
        if (pattern.Empty() || !pattern.CoverageRow(0)) return nullptr;
        if (auto cached = std::static_pointer_cast<const MarkTiles>(pattern.Derived(&key)); cached && cached->Matches(picture)) return cached;
        auto built = std::make_shared<MarkTiles>(pattern, picture);
        pattern.SetDerived(&key, built);
        return built;
#else
        (void)pattern;
        (void)picture;
        return nullptr;
#endif
    }

    MarkTiles(const Texture& pattern, const Texture* picture);

    // The tile's record, or null where the tile is not covered or holds partly marked pixels.
    const MarkTile* At(int y, int t) const {
        const std::int32_t i = index_[static_cast<std::size_t>(y) * static_cast<std::size_t>(tiles_) + static_cast<std::size_t>(t)];
        return i < 0 ? nullptr : &records_[static_cast<std::size_t>(i)];
    }

private:
    bool Matches(const Texture* picture) const {
        return picture == picture_ && (!picture || picture->ContentVersion() == pictureVersion_);
    }

    int tiles_;
    const Texture* picture_;
    std::uint64_t pictureVersion_;
    std::vector<std::int32_t> index_;
    std::vector<MarkTile> records_;
};

#if GAME_HAS_WIDE
// A highlighted tile in the plain style with the tutorial hint on the same
// pattern and the paint over it, all three in one step per sixteen pixels:
// where the pattern marks a pixel fully, the tutorial hint lays the picture
// over the checker shade at a constant 127 (the picture is opaque), and where
// it does not mark it at all the hint leaves the grey as it is. `pic` is null
// without the hint, `paint` null where the paint's tile is clear. Blocks with
// partly marked pixels, and the tail, take the passes' own forms in turn.
struct PlainInputs {
    const Pixel* cur;
    const Pixel* prev;
    const Pixel* pic;      // the tutorial's picture (the highlight's own), or null
    const Pixel* tutCur;
    const Pixel* tutPrev;
    std::uint32_t tutBlend;
    const Pixel* paint;    // or null
    bool otherRead;        // whether the pattern the settled blend leaves out is read (else it is a row of zeros)
    const MarkTile* compact; // the mark in compact form, or null (then otherRead is false)
};

// Four pixels of 16-bit channels: the picture over the shade by 127, as
// BlendOver by that alpha gives.
// Div255 as (x + 128) * 257 >> 16, the same for x up to 65025.
GAME_WIDE inline __m256i HintHalf(__m256i p16, __m256i s16) {
    const __m256i c127 = _mm256_set1_epi16(127), c128 = _mm256_set1_epi16(128), c257 = _mm256_set1_epi16(257);
    const __m256i v = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(p16, c127), _mm256_slli_epi16(s16, 7)), c128);
    return _mm256_mulhi_epu16(v, c257);
}

GAME_WIDE inline __m256i HintOverShade(__m256i pic, __m256i shade) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(HintHalf(_mm256_unpacklo_epi8(pic, zero), _mm256_unpacklo_epi8(shade, zero)),
                               HintHalf(_mm256_unpackhi_epi8(pic, zero), _mm256_unpackhi_epi8(shade, zero)));
}

// One tile of the compact form from n pixels of the pattern (and of the
// hint's picture, or null); false when a block holds partly marked pixels.
GAME_WIDE bool MarkTileOf(const Pixel* mark, const Pixel* pic, int n, MarkTile& tile) {
    const __m256i redMask = _mm256_setr_epi8(0, 0, 0, -1, 4, 4, 4, -1, 8, 8, 8, -1, 12, 12, 12, -1, 0, 0, 0, -1, 4, 4, 4, -1, 8, 8, 8, -1, 12, 12, 12, -1);
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    for (int i = 0; i + 16 <= n; i += 16) {
        std::uint32_t bits = 0;
        for (int h = 0; h < 16; h += 8) {
            const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mark + i + h));
            const __m256i a = _mm256_and_si256(m, alphaMask);
            const __m256i full = _mm256_cmpeq_epi32(a, alphaMask);
            if (!_mm256_testc_si256(_mm256_or_si256(full, _mm256_cmpeq_epi32(a, zero)), _mm256_set1_epi32(-1))) return false;
            __m256i colour = _mm256_or_si256(_mm256_shuffle_epi8(m, redMask), alphaMask);
            if (pic) colour = HintOverShade(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pic + i + h)), colour);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(tile.colour + i + h), colour);
            bits |= static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(full))) << h;
        }
        tile.full[i / 16] = static_cast<std::uint16_t>(bits);
    }
    return true;
}

MarkTiles::MarkTiles(const Texture& pattern, const Texture* picture)
    : tiles_(pattern.CoverageTiles()), picture_(picture), pictureVersion_(picture ? picture->ContentVersion() : 0) {
    constexpr int TILE = Texture::COVERAGE_TILE;
    const int w = pattern.Width(), h = pattern.Height();
    const std::size_t cells = static_cast<std::size_t>(tiles_) * static_cast<std::size_t>(h);
    index_.assign(cells, -1);
    const std::uint8_t* coverage = pattern.CoverageRow(0);
    records_.reserve(static_cast<std::size_t>(std::count_if(coverage, coverage + cells, [](std::uint8_t c) { return c != 0; })));
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* covered = pattern.CoverageRow(y);
        const Pixel* row = pattern.Row(y);
        const Pixel* pic = picture ? picture->Row(y) : nullptr;
        for (int t = 0; t < tiles_; ++t) {
            if (!covered[t]) continue;
            const int x0 = t * TILE;
            MarkTile& tile = records_.emplace_back();
            if (!MarkTileOf(row + x0, pic ? pic + x0 : nullptr, std::min(TILE, w - x0), tile)) {
                records_.pop_back();
                continue;
            }
            index_[static_cast<std::size_t>(y) * static_cast<std::size_t>(tiles_) + static_cast<std::size_t>(t)] = static_cast<std::int32_t>(records_.size() - 1);
        }
    }
}

GAME_WIDE void PlainTileFusedWide(Pixel* dst, const GreyPicture& grey, const Pixel* main, int y, int x, int n, const PlainInputs& in, const Style& s) {
    const std::uint8_t* level = grey.Levels(y) + x;
    const Pixel* mark = s.blend == 256 ? in.cur : in.prev;
    const Pixel* other = s.blend == 256 ? in.prev : in.cur;
    const bool otherRead = in.otherRead;
    const __m256i lowMask = _mm256_setr_epi8(0, 0, 0, -1, 1, 1, 1, -1, 2, 2, 2, -1, 3, 3, 3, -1, 4, 4, 4, -1, 5, 5, 5, -1, 6, 6, 6, -1, 7, 7, 7, -1);
    const __m256i highMask = _mm256_setr_epi8(8, 8, 8, -1, 9, 9, 9, -1, 10, 10, 10, -1, 11, 11, 11, -1, 12, 12, 12, -1, 13, 13, 13, -1, 14, 14, 14, -1,
                                              15, 15, 15, -1);
    const __m256i redMask = _mm256_setr_epi8(0, 0, 0, -1, 4, 4, 4, -1, 8, 8, 8, -1, 12, 12, 12, -1, 0, 0, 0, -1, 4, 4, 4, -1, 8, 8, 8, -1, 12, 12, 12, -1);
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ones = _mm256_set1_epi32(-1);
    const __m256i laneBits = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    alignas(32) Pixel greyBlock[16];
    auto passesInTurn = [&](int i, int count) {
        BlendSegment(dst + i, main + i, greyBlock, in.cur + i, in.prev + i, 0, count, s);
        if (in.pic) play::TutorialSpan(dst + i, in.tutCur + i, in.tutPrev + i, in.pic + i, in.tutBlend, count, true);
        if (in.paint) BlendOverRow(dst + i, in.paint + i, count);
    };
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i v = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(level + i)));
        const __m256i g0 = _mm256_or_si256(_mm256_shuffle_epi8(v, lowMask), alphaMask);
        const __m256i g1 = _mm256_or_si256(_mm256_shuffle_epi8(v, highMask), alphaMask);
        __m256i f0, f1, shade0, shade1;
        bool marked;
        if (in.compact) {
            // Every pixel of the tile is fully marked or not at all, and the
            // marked ones' colour is at hand.
            const std::uint32_t bits = in.compact->full[i / 16];
            f0 = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(static_cast<int>(bits)), laneBits), laneBits);
            f1 = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(static_cast<int>(bits >> 8)), laneBits), laneBits);
            marked = bits != 0;
            shade0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.compact->colour + i));
            shade1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.compact->colour + i + 8));
        } else {
            const __m256i m0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mark + i));
            const __m256i m1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mark + i + 8));
            const __m256i a0 = _mm256_and_si256(m0, alphaMask), a1 = _mm256_and_si256(m1, alphaMask);
            f0 = _mm256_cmpeq_epi32(a0, alphaMask);
            f1 = _mm256_cmpeq_epi32(a1, alphaMask);
            const __m256i settled =
                _mm256_and_si256(_mm256_or_si256(f0, _mm256_cmpeq_epi32(a0, zero)), _mm256_or_si256(f1, _mm256_cmpeq_epi32(a1, zero)));
            if (!_mm256_testc_si256(settled, ones)) {
                _mm256_store_si256(reinterpret_cast<__m256i*>(greyBlock), g0);
                _mm256_store_si256(reinterpret_cast<__m256i*>(greyBlock + 8), g1);
                passesInTurn(i, 16);
                continue;
            }
            marked = !_mm256_testz_si256(_mm256_or_si256(f0, f1), ones);
            // The shade is the larger red of the two patterns, as in the general
            // rule (the mark's own where the other is not read).
            const __m256i e0 = otherRead ? _mm256_max_epu8(m0, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(other + i))) : m0;
            const __m256i e1 = otherRead ? _mm256_max_epu8(m1, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(other + i + 8))) : m1;
            shade0 = _mm256_or_si256(_mm256_shuffle_epi8(e0, redMask), alphaMask);
            shade1 = _mm256_or_si256(_mm256_shuffle_epi8(e1, redMask), alphaMask);
        }
        __m256i r0 = g0, r1 = g1;
        if (marked) {
            if (in.pic && !in.compact) {
                shade0 = HintOverShade(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.pic + i)), shade0);
                shade1 = HintOverShade(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.pic + i + 8)), shade1);
            }
            r0 = _mm256_blendv_epi8(g0, shade0, f0);
            r1 = _mm256_blendv_epi8(g1, shade1, f1);
        }
        if (in.paint) {
            const __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.paint + i));
            const __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.paint + i + 8));
            const __m256i pa0 = _mm256_and_si256(s0, alphaMask), pa1 = _mm256_and_si256(s1, alphaMask);
            const __m256i po0 = _mm256_cmpeq_epi32(pa0, alphaMask), po1 = _mm256_cmpeq_epi32(pa1, alphaMask);
            const __m256i paintSettled =
                _mm256_and_si256(_mm256_or_si256(po0, _mm256_cmpeq_epi32(pa0, zero)), _mm256_or_si256(po1, _mm256_cmpeq_epi32(pa1, zero)));
            if (_mm256_testc_si256(paintSettled, ones)) {
                // Paint alphas of 0 or 255 only: blending by them is a select.
                r0 = _mm256_blendv_epi8(r0, s0, po0);
                r1 = _mm256_blendv_epi8(r1, s1, po1);
            } else {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), r0);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + 8), r1);
                BlendOverRow(dst + i, in.paint + i, 16);
                continue;
            }
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), r0);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + 8), r1);
    }
    if (i < n) {
        grey.ExpandRow(main, y, x + i, n - i, greyBlock);
        passesInTurn(i, n - i);
    }
}
#endif

// The pass over rows of a target of the picture's size. With an opaque
// picture and patterns that keep coverage tiles it can take over the
// tutorial hint and the paint queued after it, drawing the three in one loop
// over the row's tiles: tiles that nothing highlights get the paint over the
// grey picture straight away, without the grey being widened under opaque
// paint, and the row is read and written once instead of once a pass.
class HighlightRows : public RowPass {
public:
    HighlightRows(const Texture& main, std::shared_ptr<const GreyPicture> grey, const Texture* cur, const Texture* prev, const Style& style, int w, int h,
                  bool wide)
        : main_(main), grey_(std::move(grey)), cur_(cur), prev_(prev), style_(style), w_(w), h_(h), wide_(wide) {
        auto sized = [&](const Texture* t) { return t && !t->Empty() && t->Width() == w && t->Height() == h; };
        curSized_ = sized(cur);
        prevSized_ = sized(prev);
        // A settled cross-fade reads one pattern only; the other counts as clear.
        curUsed_ = style.blend != 0;
        prevUsed_ = style.blend != 256;
    }
    void Row(int y, Pixel* out) const override {
        if (stage_ != Stage::Alone) {
            FusedRow(y, out);
            return;
        }
        const Pixel* blank = ZeroRow(w_);
        const auto* clearTiles = reinterpret_cast<const std::uint8_t*>(blank);
        const std::uint8_t* curTiles = !curUsed_ ? clearTiles : curSized_ ? cur_->CoverageRow(y) : nullptr;
        const std::uint8_t* prevTiles = !prevUsed_ ? clearTiles : prevSized_ ? prev_->CoverageRow(y) : nullptr;
        const Pixel* curRow = curUsed_ && curSized_ ? cur_->Row(y) : blank;
        const Pixel* prevRow = prevUsed_ && prevSized_ ? prev_->Row(y) : blank;
        Ahead ahead;
        if (curTiles && prevTiles && y + 1 < main_.Height()) {
            ahead.main = main_.Row(y + 1);
            ahead.curTiles = !curUsed_ ? clearTiles : cur_->CoverageRow(y + 1);
            ahead.prevTiles = !prevUsed_ ? clearTiles : prev_->CoverageRow(y + 1);
            ahead.cur = curUsed_ ? cur_->Row(y + 1) : nullptr;
            ahead.prev = prevUsed_ ? prev_->Row(y + 1) : nullptr;
        }
        BlendRow(out, main_.Row(y), *grey_, y, curRow, prevRow, curTiles, prevTiles, w_, style_, ahead);
    }

    bool Absorb(const RowPass& next) override {
        if (stage_ == Stage::Paint || !Fusable()) return false;
        if (stage_ == Stage::Alone) {
            if (const auto* tutorial = dynamic_cast<const play::TutorialRowPass*>(&next)) {
                if (!tutorial->Inputs(tutorial_)) return false;
                // The hint of the settled plain style, on the pattern the
                // highlight reads, over the highlight's own opaque picture.
                tutorialOnPattern_ = style_.plain && tutorial_.blend == style_.blend && tutorial_.picture == &main_ &&
                                     (style_.blend == 256 ? tutorial_.cur == cur_ && !tutorial_.prev : tutorial_.prev == prev_ && !tutorial_.cur);
                stage_ = Stage::Tutorial;
                KeepMarks();
                return true;
            }
        }
        const Texture* paint = next.OverSource();
        if (!paint || paint->Empty() || paint->Width() != w_ || paint->Height() != h_ || !paint->CoverageRow(0)) return false;
        paint_ = paint;
        stage_ = Stage::Paint;
        KeepMarks();
        return true;
    }

private:
    enum class Stage { Alone, Tutorial, Paint }; // what the pass has taken over, in queue order

    // The settled pattern in compact form for the plain style's tiles, with
    // the hint over it when the hint is drawn on the same pattern.
    void KeepMarks() {
#if GAME_HAS_WIDE
        const bool tutorial = tutorial_.picture != nullptr;
        const Texture* mark = style_.blend == 256 ? cur_ : prev_;
        marks_ = wide_ && style_.plain && mark && (!tutorial || tutorialOnPattern_) ? MarkTiles::Of(*mark, tutorial ? tutorial_.picture : nullptr) : nullptr;
#endif
    }

    // Whether the pass can draw others in its loop: an opaque picture (so a
    // highlighted pixel does not depend on what lay under it) and coverage
    // tiles for the patterns it reads.
    bool Fusable() const {
        auto tiled = [](const Texture* t) { return t->CoverageRow(0) != nullptr; };
        return style_.opaque && (!curUsed_ || (curSized_ && tiled(cur_))) && (!prevUsed_ || (prevSized_ && tiled(prev_)));
    }

    void FusedRow(int y, Pixel* out) const {
        constexpr int TILE = Texture::COVERAGE_TILE;
        constexpr int PAINT_AHEAD = 2; // rows ahead whose paint tiles are asked for
        const int w = w_, h = h_;
        const Pixel* blank = ZeroRow(w);
        const auto* clearTiles = reinterpret_cast<const std::uint8_t*>(blank);
        auto tilesOf = [&](const Texture* t, int row) { return t ? t->CoverageRow(row) : clearTiles; };
        auto rowOf = [&](const Texture* t, int row) { return t ? t->Row(row) : blank; };
        const Texture* cur = curUsed_ ? cur_ : nullptr;
        const Texture* prev = prevUsed_ ? prev_ : nullptr;
        const std::uint8_t* curTiles = tilesOf(cur, y);
        const std::uint8_t* prevTiles = tilesOf(prev, y);
        const Pixel* curRow = rowOf(cur, y);
        const Pixel* prevRow = rowOf(prev, y);
        const bool tutorial = tutorial_.picture != nullptr;
        const std::uint8_t* tutCurTiles = tutorial ? tilesOf(tutorial_.cur, y) : clearTiles;
        const std::uint8_t* tutPrevTiles = tutorial ? tilesOf(tutorial_.prev, y) : clearTiles;
        const Pixel* tutCur = tutorial ? rowOf(tutorial_.cur, y) : blank;
        const Pixel* tutPrev = tutorial ? rowOf(tutorial_.prev, y) : blank;
        const Pixel* picture = tutorial ? tutorial_.picture->Row(y) : nullptr;
        const std::uint8_t* paintTiles = paint_ ? paint_->CoverageRow(y) : clearTiles;
        const Pixel* paint = paint_ ? paint_->Row(y) : blank;
        const Pixel* main = main_.Row(y);
        // What the next rows read where they are highlighted or painted.
        const bool nextRow = y + 1 < h;
        const std::uint8_t* nextCurTiles = nextRow ? tilesOf(cur, y + 1) : clearTiles;
        const std::uint8_t* nextPrevTiles = nextRow ? tilesOf(prev, y + 1) : clearTiles;
        const Pixel* nextCur = nextRow ? rowOf(cur, y + 1) : blank;
        const Pixel* nextPrev = nextRow ? rowOf(prev, y + 1) : blank;
        const Pixel* nextMain = nextRow ? main_.Row(y + 1) : nullptr;
        const Pixel* nextPicture = nextRow && tutorial && tutorial_.picture != &main_ ? tutorial_.picture->Row(y + 1) : nullptr;
        const bool paintAhead = paint_ && y + PAINT_AHEAD < h;
        const std::uint8_t* aheadPaintTiles = paintAhead ? paint_->CoverageRow(y + PAINT_AHEAD) : clearTiles;
        const Pixel* aheadPaint = paintAhead ? paint_->Row(y + PAINT_AHEAD) : nullptr;
        const PaintRows paintRows{paint, paintTiles, aheadPaint, aheadPaintTiles};
        // The grey levels of a row ahead (a cache line a tile: the hardware
        // stops following a stream at each page) and the next row's
        // highlighted tiles are asked for up to the tile being drawn.
        const std::uint8_t* aheadLevels = y + PAINT_AHEAD < h ? grey_->Levels(y + PAINT_AHEAD) : nullptr;
        // Whether the plain style's tiles read the pattern the settled blend leaves out.
        const bool otherRead = (style_.blend == 256 ? prev : cur) != nullptr;
        auto askFor = [&](int t, int x0) {
            if (aheadLevels) __builtin_prefetch(aheadLevels + x0, 0, 3);
            if (!(nextCurTiles[t] | nextPrevTiles[t])) return;
            if (marks_ && !otherRead) {
                if (const MarkTile* next = marks_->At(y + 1, t)) {
                    // Such a tile reads the compact mark only.
                    const auto* bytes = reinterpret_cast<const std::uint8_t*>(next);
                    for (std::size_t k = 0; k < sizeof(MarkTile); k += 64) __builtin_prefetch(bytes + k, 0, 3);
                    __builtin_prefetch(bytes + sizeof(MarkTile) - 1, 0, 3);
                    return;
                }
            }
            const int n = std::min(TILE, w - x0);
            if (nextCurTiles[t]) PrefetchPixels(nextCur + x0, n);
            if (nextPrevTiles[t]) PrefetchPixels(nextPrev + x0, n);
            PrefetchPixels(nextMain + x0, n);
            if (nextPicture) PrefetchPixels(nextPicture + x0, n);
        };
        alignas(32) Pixel tile[TILE];
        const int tiles = (w + TILE - 1) / TILE;
        for (int t = 0; t < tiles;) {
            const int x0 = t * TILE;
            askFor(t, x0);
            if (!(curTiles[t] | prevTiles[t] | tutCurTiles[t] | tutPrevTiles[t])) {
                // A run of tiles nothing highlights, drawn in one go.
                int next = t + 1;
                while (next < tiles && !(curTiles[next] | prevTiles[next] | tutCurTiles[next] | tutPrevTiles[next])) {
                    askFor(next, next * TILE);
                    ++next;
                }
                const int x1 = std::min(w, next * TILE);
#if GAME_HAS_WIDE
                if (wide_) {
                    UnmarkedTilesWide(out, paintRows, *grey_, main, y, x0, x1);
                } else
#endif
                {
                    UnmarkedTiles(out, paintRows, *grey_, main, y, x0, x1);
                }
                t = next;
                continue;
            }
            const int n = std::min(TILE, w - x0);
            if (aheadPaintTiles[t]) PrefetchPixels(aheadPaint + x0, n);
            Pixel* o = out + x0;
#if GAME_HAS_WIDE
            if ((curTiles[t] | prevTiles[t]) && wide_ && style_.plain && (!tutorial || tutorialOnPattern_)) {
                // The tutorial hint (on these tiles, as it reads the same
                // pattern) and the paint go in the same step.
                const PlainInputs inputs{curRow + x0, prevRow + x0, tutorial ? picture + x0 : nullptr, tutCur + x0, tutPrev + x0, tutorial_.blend,
                                         paintTiles[t] ? paint + x0 : nullptr, otherRead, otherRead || !marks_ ? nullptr : marks_->At(y, t)};
                PlainTileFusedWide(o, *grey_, main, y, x0, n, inputs, style_);
                ++t;
                continue;
            }
#endif
            if (curTiles[t] | prevTiles[t]) {
                grey_->ExpandRow(main, y, x0, n, tile, wide_);
                BlendSegment(o, main + x0, tile, curRow + x0, prevRow + x0, 0, n, style_);
            } else {
                grey_->ExpandRow(main, y, x0, n, o, wide_);
            }
            if (tutCurTiles[t] | tutPrevTiles[t]) play::TutorialSpan(o, tutCur + x0, tutPrev + x0, picture + x0, tutorial_.blend, n, wide_);
            if (paintTiles[t]) BlendOverRow(o, paint + x0, n);
            ++t;
        }
    }

    const Texture& main_;
    std::shared_ptr<const GreyPicture> grey_;
    const Texture* cur_;
    const Texture* prev_;
    Style style_;
    int w_, h_;
    bool wide_;
    bool curSized_ = false, prevSized_ = false, curUsed_ = false, prevUsed_ = false;
    Stage stage_ = Stage::Alone;
    play::TutorialInputs tutorial_;
    bool tutorialOnPattern_ = false; // the hint's coverage is the highlight's pattern, marked fully or not at all where it settles
    const Texture* paint_ = nullptr;
    std::shared_ptr<const MarkTiles> marks_; // the settled pattern in compact form (plain style, 256-bit forms)
};

} // namespace

bool HighlightBlendShader::ReplacesAll(const PassContext& context, int) const {
    const Texture& main = context.source;
    return !main.Empty() && main.Width() == context.target.Width() && main.Height() == context.target.Height() && GreyPicture::IsOpaque(main);
}

namespace {
Style StyleOf(const Material& m, int blend, int alpha, int glow, int glowT, int colored) {
    Style style;
    style.blend = static_cast<std::uint32_t>(std::lround(engine::Clamp01(m.GetFloat(blend)) * 256.0f));
    style.alpha = static_cast<std::uint32_t>(std::lround(engine::Clamp01(m.GetFloat(alpha, 1.0f)) * 256.0f));
    style.glowAdd = static_cast<std::uint32_t>(std::lround(engine::Clamp01(m.GetFloat(glow)) * engine::Clamp01(m.GetFloat(glowT)) * 80.0f));
    style.colored = m.GetFloat(colored) >= 0.5f;
    // Without the checker (the tutorial and rewarded hints) a glowing or tinted
    // highlight still marks its regions: half over the grey picture, so the
    // finished colour the player is led to paint still stands out from it.
    const bool lit = style.colored || m.GetFloat(glow) >= 0.5f;
    style.strength = style.alpha + (lit ? (256 - style.alpha) / 2 : 0);
    style.opaque = false;
    style.plain = false;
    return style;
}
} // namespace

std::unique_ptr<RowPass> HighlightBlendShader::PrepareRows(const PassContext& context, int) const {
    const Texture& main = context.source;
    const int w = context.target.Width(), h = context.target.Height();
    if (main.Empty() || main.Width() != w || main.Height() != h) return nullptr;
    Style style = StyleOf(context.material, blend_, alpha_, glow_, glowT_, colored_);
    auto grey = GreyPicture::Of(main);
    style.opaque = grey->Opaque();
    style.plain = style.opaque && (style.blend == 0 || style.blend == 256) && style.alpha == 256 && style.glowAdd == 0 && !style.colored;
    return std::make_unique<HighlightRows>(main, std::move(grey), context.material.GetTexture(curTex_), context.material.GetTexture(prevTex_), style, w, h,
                                           context.wideVectors);
}

void HighlightBlendShader::Run(const PassContext& context, int pass, int y0, int y1) const {
    const Texture& main = context.source;
    RenderTarget& dst = context.target;
    const Texture* cur = context.material.GetTexture(curTex_);
    const Texture* prev = context.material.GetTexture(prevTex_);
    if (main.Empty()) return;
    if (const auto rows = PrepareRows(context, pass)) {
        for (int y = y0; y < y1; ++y) rows->Row(y, dst.Row(y));
        return;
    }
    const Style style = StyleOf(context.material, blend_, alpha_, glow_, glowT_, colored_);
    const int w = dst.Width(), h = dst.Height();
    const Pixel* blank = ZeroRow(w);
    // Other sizes: gather nearest texels into rows first.
    const NearestMap mainMap(main, w, h);
    std::vector<Pixel> mainRow(static_cast<std::size_t>(w)), greyRow(static_cast<std::size_t>(w)), curRow(blank, blank + w), prevRow(blank, blank + w);
    for (int y = y0; y < y1; ++y) {
        mainMap.GatherRow(main, y, mainRow.data());
        for (int x = 0; x < w; ++x) greyRow[static_cast<std::size_t>(x)] = GreyPicture::Grey(mainRow[static_cast<std::size_t>(x)]);
        if (cur && !cur->Empty()) NearestMap(*cur, w, h).GatherRow(*cur, y, curRow.data());
        if (prev && !prev->Empty()) NearestMap(*prev, w, h).GatherRow(*prev, y, prevRow.data());
        BlendSegment(dst.Row(y), mainRow.data(), greyRow.data(), curRow.data(), prevRow.data(), 0, w, style);
    }
}

} // namespace painting
