/*
 * Manages a texture's storage, coverage tiles and cached derived data, and samples its pixels. The
 * version counter ties these together: Resize and Free advance it, and a derived entry counts only
 * while its recorded version matches. Code that writes pixels directly must call MarkChanged for
 * the same effect.
 */
#include "engine/gfx/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine::gfx {

Texture::Texture(int width, int height, bool tracksCoverage) : tracksCoverage_(tracksCoverage) { Resize(width, height); }

Texture::~Texture() = default;

void Texture::Resize(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("texture size must not be negative");
    width_ = width;
    height_ = height;
    pixels_ = PixelBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Tiles start at 0, which promises zero pixels, so this relies on a new PixelBuffer being
    // zeroed.
    if (tracksCoverage_) coverage_.assign(static_cast<std::size_t>(CoverageTiles()) * static_cast<std::size_t>(height), 0);
    MarkChanged();
}

void Texture::Free() {
    width_ = 0;
    height_ = 0;
    pixels_ = PixelBuffer();
    // Swapping with an empty vector gives the memory back, whereas clear would keep the capacity.
    std::vector<std::uint8_t>().swap(coverage_);
    derived_.clear();
    MarkChanged();
}

void Texture::SetRowsClear(int y0, int y1) {
    if (coverage_.empty() || y1 <= y0) return;
    const auto tiles = static_cast<std::size_t>(CoverageTiles());
    // Tiles lie row after row: a width of 130 needs 3 per row, so rows [2, 4) are bytes 6 to 11.
    std::fill(coverage_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y0) * tiles),
              coverage_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y1) * tiles), 0);
}

void Texture::SetRowsCovered(int y0, int y1) {
    if (coverage_.empty() || y1 <= y0) return;
    const auto tiles = static_cast<std::size_t>(CoverageTiles());
    std::fill(coverage_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y0) * tiles),
              coverage_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y1) * tiles), 1);
}

std::shared_ptr<const void> Texture::Derived(const void* key) const {
    for (const auto& e : derived_) {
        // A stale entry answers null but stays in the list until SetDerived overwrites it under
        // the same key.
        if (e.key == key) return e.version == version_ ? e.data : nullptr;
    }
    return nullptr;
}

void Texture::SetDerived(const void* key, std::shared_ptr<const void> data) const {
    for (auto& e : derived_) {
        if (e.key == key) {
            e.version = version_;
            e.data = std::move(data);
            return;
        }
    }
    derived_.push_back({key, version_, std::move(data)});
}

Color Texture::Sample(float u, float v) const {
    // Besides having nothing to read, an empty texture would give the clamps below an upper bound
    // of -1.
    if (pixels_.empty()) return Color::Clear();
    // Texel centres sit at (i + 0.5) / size, as on a GPU.
    const float fx = Clamp(u * static_cast<float>(width_) - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    const float fy = Clamp(v * static_cast<float>(height_) - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    // At the last column or row the neighbour is the texel itself, so the blend never reads
    // outside. With width 4 and u = 0.5, fx is 1.5, which mixes columns 1 and 2 equally.
    const int x1 = x0 + 1 < width_ ? x0 + 1 : x0;
    const int y1 = y0 + 1 < height_ ? y0 + 1 : y0;
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const Color bottom = Lerp(GetPixel(x0, y0), GetPixel(x1, y0), tx);
    const Color top = Lerp(GetPixel(x0, y1), GetPixel(x1, y1), tx);
    return Lerp(bottom, top, ty);
}

} // namespace engine::gfx
