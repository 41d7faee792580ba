#include "painting/HighlightBlendShader.h"

#include "engine/gfx/ShaderProperty.h"
#include "painting/GreyPicture.h"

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
    std::uint32_t alpha;  // 0..256 (products with a weight of 256 would overflow 16 bits, so 256 skips them)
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
    const std::uint32_t shade = std::max(PixelR(c), PixelR(p));
    const std::uint32_t weight = s.alpha == 256 ? hw : (hw * s.alpha) >> 8;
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
    const __m128i shade = channel(_mm_max_epi16(c, p), 0);
    __m128i hl = s.colored ? _mm_srli_epi16(_mm_mullo_epi16(m, shade), 8) : shade;
    hl = _mm_min_epi16(_mm_add_epi16(hl, _mm_set1_epi16(static_cast<short>(s.glowAdd))), c255);
    const __m128i weight = s.alpha == 256 ? hw : _mm_srli_epi16(_mm_mullo_epi16(hw, _mm_set1_epi16(static_cast<short>(s.alpha))), 8);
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

// The pass over rows of a target of the picture's size.
class HighlightRows : public RowPass {
public:
    HighlightRows(const Texture& main, std::shared_ptr<const GreyPicture> grey, const Texture* cur, const Texture* prev, const Style& style, int w, int h)
        : main_(main), grey_(std::move(grey)), cur_(cur), prev_(prev), style_(style), w_(w) {
        auto sized = [&](const Texture* t) { return t && !t->Empty() && t->Width() == w && t->Height() == h; };
        curSized_ = sized(cur);
        prevSized_ = sized(prev);
        // A settled cross-fade reads one pattern only; the other counts as clear.
        curUsed_ = style.blend != 0;
        prevUsed_ = style.blend != 256;
    }
    void Row(int y, Pixel* out) const override {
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

private:
    const Texture& main_;
    std::shared_ptr<const GreyPicture> grey_;
    const Texture* cur_;
    const Texture* prev_;
    Style style_;
    int w_;
    bool curSized_ = false, prevSized_ = false, curUsed_ = false, prevUsed_ = false;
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
    return std::make_unique<HighlightRows>(main, std::move(grey), context.material.GetTexture(curTex_), context.material.GetTexture(prevTex_), style, w, h);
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
