#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Functions with 256-bit forms mark them GAME_WIDE: they are compiled for AVX2
// whatever the build's target and called only where the device allows wide
// vectors (DeviceCapabilities::wideVectors), so the build runs on any x86-64.
#if defined(__x86_64__) && defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#define GAME_HAS_WIDE 1
#define GAME_WIDE __attribute__((target("avx2")))
#include <immintrin.h>
#else
#define GAME_HAS_WIDE 0
#define GAME_WIDE
#endif

namespace engine::gfx {

static_assert(std::endian::native == std::endian::little, "pixels are packed for little-endian hosts");

// A pixel is four bytes R, G, B, A in memory, read as one little-endian word.
using Pixel = std::uint32_t;

constexpr Pixel PackPixel(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}
constexpr std::uint32_t PixelR(Pixel p) { return p & 0xFFu; }
constexpr std::uint32_t PixelG(Pixel p) { return (p >> 8) & 0xFFu; }
constexpr std::uint32_t PixelB(Pixel p) { return (p >> 16) & 0xFFu; }
constexpr std::uint32_t PixelA(Pixel p) { return p >> 24; }

inline std::uint32_t ToByte(float v) {
    return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255.0f));
}
inline Pixel ToPixel(const Color& c) { return PackPixel(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)); }
inline Color ToColor(Pixel p) {
    constexpr float k = 1.0f / 255.0f;
    return {static_cast<float>(PixelR(p)) * k, static_cast<float>(PixelG(p)) * k, static_cast<float>(PixelB(p)) * k,
            static_cast<float>(PixelA(p)) * k};
}

// x / 255 rounded, exact for x in 0..65025.
constexpr std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Ordinary alpha blending of a straight-alpha source over the destination, with
// the same factors for colour and alpha (source alpha, one minus source alpha).
inline Pixel BlendOver(Pixel src, Pixel dst, std::uint32_t a) {
    const std::uint32_t ia = 255 - a;
    const std::uint32_t r = Div255(PixelR(src) * a + PixelR(dst) * ia);
    const std::uint32_t g = Div255(PixelG(src) * a + PixelG(dst) * ia);
    const std::uint32_t b = Div255(PixelB(src) * a + PixelB(dst) * ia);
    const std::uint32_t al = Div255(PixelA(src) * a + PixelA(dst) * ia);
    return PackPixel(r, g, b, al);
}

// Blends a row of sources over a row of destinations by the source alpha. Groups
// of four fully transparent or fully opaque pixels, the common case of paint and
// line art, are skipped or copied without arithmetic. SSE2 is part of every
// x86-64 target, so it needs no machine-specific flags; other targets take the
// plain loop.
inline void BlendOverRow(Pixel* dst, const Pixel* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    const __m128i c255 = _mm_set1_epi16(255);
    const __m128i c128 = _mm_set1_epi16(128);
    auto half = [&](__m128i s16, __m128i d16) {
        __m128i a16 = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
        a16 = _mm_shufflehi_epi16(a16, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i ia16 = _mm_sub_epi16(c255, a16);
        __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, ia16)), c128);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    // Four pixels blended whatever their alphas (exact for 0 and 255 too).
    auto blend = [&](int at, __m128i s) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + at));
        const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + at), _mm_packus_epi16(lo, hi));
    };
    // Four pixels: skipped when clear, copied when opaque, else blended.
    auto group = [&](int at, __m128i s) {
        const __m128i a = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) return;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + at), s);
            return;
        }
        blend(at, s);
    };
    // Sixteen pixels at a time: one test for a whole clear or opaque stretch.
    for (; i + 16 <= n; i += 16) {
        const __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 4));
        const __m128i s2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 8));
        const __m128i s3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 12));
        const __m128i all = _mm_and_si128(_mm_and_si128(s0, s1), _mm_and_si128(s2, s3));
        const __m128i any = _mm_or_si128(_mm_or_si128(s0, s1), _mm_or_si128(s2, s3));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(any, alphaMask), zero)) == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(all, alphaMask), alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s0);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), s1);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), s2);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 12), s3);
            continue;
        }
        // A mixed stretch (an edge of paint) is blended without further tests:
        // per-group branches there are mispredicted more often than not. When
        // every alpha in it is 0 or 255, as at the edge of a region painted
        // with an opaque picture, the blend is a select of source or
        // destination, which is what blending by those alphas gives.
        const __m128i a0 = _mm_and_si128(s0, alphaMask), a1 = _mm_and_si128(s1, alphaMask);
        const __m128i a2 = _mm_and_si128(s2, alphaMask), a3 = _mm_and_si128(s3, alphaMask);
        const __m128i f0 = _mm_cmpeq_epi32(a0, alphaMask), f1 = _mm_cmpeq_epi32(a1, alphaMask);
        const __m128i f2 = _mm_cmpeq_epi32(a2, alphaMask), f3 = _mm_cmpeq_epi32(a3, alphaMask);
        const __m128i settled = _mm_and_si128(_mm_and_si128(_mm_or_si128(f0, _mm_cmpeq_epi32(a0, zero)), _mm_or_si128(f1, _mm_cmpeq_epi32(a1, zero))),
                                              _mm_and_si128(_mm_or_si128(f2, _mm_cmpeq_epi32(a2, zero)), _mm_or_si128(f3, _mm_cmpeq_epi32(a3, zero))));
        if (_mm_movemask_epi8(settled) == 0xFFFF) {
            auto select = [&](int at, __m128i s, __m128i full) {
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + at));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + at), _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, d)));
            };
            select(i, s0, f0);
            select(i + 4, s1, f1);
            select(i + 8, s2, f2);
            select(i + 12, s3, f3);
            continue;
        }
        blend(i, s0);
        blend(i + 4, s1);
        blend(i + 8, s2);
        blend(i + 12, s3);
    }
    for (; i + 4 <= n; i += 4) group(i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
#else
    for (; i + 4 <= n; i += 4) {
        const Pixel s0 = src[i], s1 = src[i + 1], s2 = src[i + 2], s3 = src[i + 3];
        const std::uint32_t all = s0 & s1 & s2 & s3;
        const std::uint32_t any = s0 | s1 | s2 | s3;
        if ((any >> 24) == 0) continue;
        if ((all >> 24) == 0xFF) {
            std::memcpy(dst + i, src + i, 4 * sizeof(Pixel));
            continue;
        }
        dst[i] = BlendOver(s0, dst[i], PixelA(s0));
        dst[i + 1] = BlendOver(s1, dst[i + 1], PixelA(s1));
        dst[i + 2] = BlendOver(s2, dst[i + 2], PixelA(s2));
        dst[i + 3] = BlendOver(s3, dst[i + 3], PixelA(s3));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t a = PixelA(src[i]);
        if (a == 0) continue;
        dst[i] = a == 255 ? src[i] : BlendOver(src[i], dst[i], a);
    }
}

// Whether any of the four pixels at a or at b has a non-zero alpha.
inline bool AnyAlpha4(const Pixel* a, const Pixel* b) {
#if defined(__SSE2__)
    const __m128i v = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)), _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)));
    const __m128i alpha = _mm_and_si128(v, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) != 0xFFFF;
#else
    return ((a[0] | a[1] | a[2] | a[3] | b[0] | b[1] | b[2] | b[3]) >> 24) != 0;
#endif
}

// The length of the run from `start` of four-pixel groups in which neither a
// nor b has any alpha, stopping at the first group that has some.
inline int ClearRun(const Pixel* a, const Pixel* b, int start, int n) {
    int i = start;
    while (i + 4 <= n && !AnyAlpha4(a + i, b + i)) i += 4;
    return i - start;
}

// Asks for the cache lines of n pixels ahead of their use. Passes that read
// scattered tiles of a large texture prefetch the tiles of the next row while
// drawing this one, since the hardware finds no stream in such reads.
inline void PrefetchPixels(const Pixel* p, int n) {
    constexpr int LINE = 64 / sizeof(Pixel);
    for (int i = 0; i < n; i += LINE) __builtin_prefetch(p + i, 0, 3);
}

inline void FillRow(Pixel* dst, Pixel value, int n) { std::fill(dst, dst + n, value); }

// Copies n pixels. Long stretches are written with streaming stores, which do
// not first read the destination into the cache: a repaint of much of a
// page-sized target, larger than the caches, moves a third less memory. Call
// StreamFence after the last copy, before other threads read the pixels.
inline void StreamPixels(Pixel* dst, const Pixel* src, int n) {
#if defined(__SSE2__)
    constexpr int STREAM_FROM = 512; // shorter stretches may still sit in the cache
    if (n >= STREAM_FROM) {
        int i = 0;
        for (; (reinterpret_cast<std::uintptr_t>(dst + i) & 15) != 0; ++i) dst[i] = src[i];
        for (; i + 16 <= n; i += 16) {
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

// StreamPixels with 256-bit vectors.
#if GAME_HAS_WIDE
GAME_WIDE inline void StreamPixelsWide(Pixel* dst, const Pixel* src, int n) {
    constexpr int STREAM_FROM = 512;
    if (n < STREAM_FROM) {
        std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(Pixel));
        return;
    }
    int i = 0;
    for (; (reinterpret_cast<std::uintptr_t>(dst + i) & 31) != 0; ++i) dst[i] = src[i];
    for (; i + 16 <= n; i += 16) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 8));
        _mm256_stream_si256(reinterpret_cast<__m256i*>(dst + i), a);
        _mm256_stream_si256(reinterpret_cast<__m256i*>(dst + i + 8), b);
    }
    for (; i < n; ++i) dst[i] = src[i];
}
#else
inline void StreamPixelsWide(Pixel* dst, const Pixel* src, int n) { StreamPixels(dst, src, n); }
#endif

inline void StreamFence() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

// Squared distance of two colours in 8-bit units against a colour in 0..1 units.
inline float ColorDistance2(Pixel p, const Color& c) {
    const float dr = static_cast<float>(PixelR(p)) - c.r * 255.0f;
    const float dg = static_cast<float>(PixelG(p)) - c.g * 255.0f;
    const float db = static_cast<float>(PixelB(p)) - c.b * 255.0f;
    const float da = static_cast<float>(PixelA(p)) - c.a * 255.0f;
    return dr * dr + dg * dg + db * db + da * da;
}

} // namespace engine::gfx
