/*
 * Holds an image as a flat, row-by-row vector of packed 32-bit pixels, with free functions to
 * build a pixel and take its channels apart.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace page_baker {

// An RGBA8 image, top row first, straight (not premultiplied) alpha, one
// pixel packed as r | g << 8 | b << 16 | a << 24.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Raster() = default;
    // Every pixel starts as 0, transparent black, so a writer may skip empty ones.
    Raster(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u) {}

    // No bounds check: x must lie in 0..width-1 and y in 0..height-1.
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

// Channels aren't masked, so each must be 0..255; Pack(255, 0, 0) gives 0xff0000ff.
constexpr std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a = 255) { return r | g << 8 | b << 16 | a << 24; }
constexpr std::uint32_t R(std::uint32_t p) { return p & 0xff; }
constexpr std::uint32_t G(std::uint32_t p) { return (p >> 8) & 0xff; }
constexpr std::uint32_t B(std::uint32_t p) { return (p >> 16) & 0xff; }
constexpr std::uint32_t A(std::uint32_t p) { return p >> 24; }

} // namespace page_baker
