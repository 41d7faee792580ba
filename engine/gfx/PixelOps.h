#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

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
// line art, are skipped or copied without arithmetic.
inline void BlendOverRow(Pixel* dst, const Pixel* src, int n) {
    int i = 0;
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
    for (; i < n; ++i) {
        const std::uint32_t a = PixelA(src[i]);
        if (a == 0) continue;
        dst[i] = a == 255 ? src[i] : BlendOver(src[i], dst[i], a);
    }
}

inline void FillRow(Pixel* dst, Pixel value, int n) { std::fill(dst, dst + n, value); }

// Squared distance of two colours in 8-bit units against a colour in 0..1 units.
inline float ColorDistance2(Pixel p, const Color& c) {
    const float dr = static_cast<float>(PixelR(p)) - c.r * 255.0f;
    const float dg = static_cast<float>(PixelG(p)) - c.g * 255.0f;
    const float db = static_cast<float>(PixelB(p)) - c.b * 255.0f;
    const float da = static_cast<float>(PixelA(p)) - c.a * 255.0f;
    return dr * dr + dg * dg + db * db + da * da;
}

} // namespace engine::gfx
