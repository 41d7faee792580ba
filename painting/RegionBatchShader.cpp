#include "painting/RegionBatchShader.h"

#include "engine/gfx/ColorSpanIndex.h"
#include "engine/gfx/ShaderProperty.h"
#include "painting/RegionSpans.h"
#include "painting/Utility.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace painting {

using namespace engine::gfx;

namespace {
constexpr std::uintptr_t CACHE_LINE = 64;
// How far ahead of the copy the picture is asked for: 32 cache lines.
constexpr int AHEAD_PIXELS = 512;

// Copies a stretch of picture pixels into the paint layer. Long stretches go
// straight to memory, as StreamPixels sends them, with the picture asked for
// AHEAD_PIXELS ahead of the copy: a batch of much of a page reads most of the
// picture in row order, so the reads run on past the stretch's end into the
// next row. (Asking for the head of each next stretch as well was measured to
// cost more than it brings.) A prefetch never faults, so asking past the
// picture's last row is harmless; the address is formed as a number.
inline void CopyStretch(Pixel* dst, const Pixel* src, int n) {
#if defined(__SSE2__)
    constexpr int STREAM_FROM = 512; // shorter stretches may still sit in the cache
    if (n >= STREAM_FROM) {
        int i = 0;
        // Streamed from a cache-line boundary on: a line the streaming stores
        // fill only in part is written out on its own, at many times the cost
        // (a stretch starting after a region left out seldom starts on one).
        for (; (reinterpret_cast<std::uintptr_t>(dst + i) & (CACHE_LINE - 1)) != 0; ++i) dst[i] = src[i];
        for (; i + 16 <= n; i += 16) {
            _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(src + i) + AHEAD_PIXELS * sizeof(Pixel)), _MM_HINT_NTA);
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 4));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 8));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 12));
            _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), a);
            _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 4), b);
            _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 8), c);
            _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 12), d);
        }
        for (; i < n; ++i) dst[i] = src[i];
        return;
    }
#endif
    std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(Pixel));
}
} // namespace

RegionBatchShader::RegionBatchShader(std::string name)
    : Shader(std::move(name)), maskTex_(ShaderProperty::ID("_MaskTex")), maskColors_(ShaderProperty::ID("_MaskColors")) {}

const Texture* RegionBatchShader::SpanMask(const PassContext& context) const {
    const Texture& main = context.source;
    const Texture* mask = context.material.GetTexture(maskTex_);
    const int w = context.target.Width(), h = context.target.Height();
    if (main.Empty() || !mask || mask->Empty()) return nullptr;
    if (main.Width() != w || main.Height() != h || mask->Width() != w || mask->Height() != h) return nullptr;
    return mask;
}

bool RegionBatchShader::FusesWith(const PassContext& previous, const PassContext& next, int) const {
    // Each pass copies picture pixels of its regions, so passes over one picture
    // and one map commute and may run as one.
    const Texture* mask = SpanMask(previous);
    return mask && mask == SpanMask(next) && &previous.source == &next.source && &previous.target == &next.target;
}

void RegionBatchShader::RunFused(std::span<const PassContext> passes, int pass, int y0, int y1) const {
    if (passes.empty()) return;
    const Texture* mask = SpanMask(passes.front());
    if (!mask) {
        for (const auto& context : passes) Run(context, pass, y0, y1);
        return;
    }
    const auto index = ColorSpanIndex::Of(*mask);
    RegionSelection selection(*index);
    for (const auto& context : passes) {
        for (const auto& c : context.material.GetColorArray(maskColors_)) {
            if (!(c == engine::Color::Clear())) selection.AddNear(c, Utility::ComparisonAccuracy);
        }
    }
    const Texture& main = passes.front().source;
    RenderTarget& dst = passes.front().target;
    selection.ForEachRun(y0, y1, [&](int y, int x0, int x1) {
        CopyStretch(dst.Row(y) + x0, main.Row(y) + x0, x1 - x0);
        dst.SetCovered(y, x0, x1);
    });
    StreamFence();
}

void RegionBatchShader::Run(const PassContext& context, int pass, int y0, int y1) const {
    if (SpanMask(context)) {
        RunFused(std::span<const PassContext>(&context, 1), pass, y0, y1);
        return;
    }
    const Texture& main = context.source;
    RenderTarget& dst = context.target;
    const Texture* mask = context.material.GetTexture(maskTex_);
    if (main.Empty() || !mask || mask->Empty()) return;
    std::vector<engine::Color> wanted;
    for (const auto& c : context.material.GetColorArray(maskColors_)) {
        if (!(c == engine::Color::Clear())) wanted.push_back(c);
    }
    if (wanted.empty()) return;
    const int w = dst.Width(), h = dst.Height();
    const float limit = Utility::ComparisonAccuracy * 255.0f * Utility::ComparisonAccuracy * 255.0f;
    const NearestMap mainMap(main, w, h), maskMap(*mask, w, h);
    dst.SetRowsCovered(y0, y1);
    std::vector<Pixel> mainRow(static_cast<std::size_t>(w)), maskRow(static_cast<std::size_t>(w));
    for (int y = y0; y < y1; ++y) {
        mainMap.GatherRow(main, y, mainRow.data());
        maskMap.GatherRow(*mask, y, maskRow.data());
        Pixel* out = dst.Row(y);
        for (int x = 0; x < w; ++x) {
            for (const auto& c : wanted) {
                if (ColorDistance2(maskRow[static_cast<std::size_t>(x)], c) < limit) {
                    out[x] = mainRow[static_cast<std::size_t>(x)];
                    break;
                }
            }
        }
    }
}

} // namespace painting
