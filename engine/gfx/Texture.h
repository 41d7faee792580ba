#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/PixelBuffer.h"
#include "engine/gfx/PixelOps.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::gfx {

// Pixels on the device, RGBA8. Pixel (x, y) has y = 0 at the bottom row, as the
// normalized coordinates (0,0) bottom-left to (1,1) top-right read it; rows are
// stored bottom row first.
class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

    Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }
    std::size_t PixelCount() const { return pixels_.size(); }

    Pixel PixelAt(int x, int y) const { return Row(y)[x]; }
    Color GetPixel(int x, int y) const { return ToColor(PixelAt(x, y)); }

    // Bilinear sample at normalized coordinates, clamped at the edges.
    Color Sample(float u, float v) const;

    // Counts changes of the pixels; derived data (span indices) is rebuilt when it moves.
    std::uint64_t ContentVersion() const { return version_; }
    void MarkChanged() { ++version_; }

    // Coverage tiles of COVERAGE_TILE pixels on one row: a tile marked 0 is
    // known to hold only zero pixels, so passes reading the texture can skip it
    // without touching its memory, as a GPU skips fast-cleared tiles. Only render
    // targets keep it (the device writes them); for other textures
    // CoverageRow answers nullptr, meaning any tile may hold pixels.
    static constexpr int COVERAGE_TILE = 64;
    int CoverageTiles() const { return (width_ + COVERAGE_TILE - 1) / COVERAGE_TILE; }
    const std::uint8_t* CoverageRow(int y) const {
        return coverage_.empty() ? nullptr : coverage_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(CoverageTiles());
    }
    // Rows [y0, y1) now hold only zeros.
    void SetRowsClear(int y0, int y1);
    // Rows [y0, y1) may hold anything.
    void SetRowsCovered(int y0, int y1);
    // Pixels [x0, x1) of row y may be non-zero.
    void SetCovered(int y, int x0, int x1) {
        if (coverage_.empty() || x1 <= x0) return;
        std::uint8_t* row = coverage_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(CoverageTiles());
        for (int t = x0 / COVERAGE_TILE; t <= (x1 - 1) / COVERAGE_TILE; ++t) row[t] = 1;
    }

    // Data that a pass computes from these pixels once (a span index, a grey
    // version), kept under a key of the pass's choosing until the pixels change.
    std::shared_ptr<const void> Derived(const void* key) const;
    void SetDerived(const void* key, std::shared_ptr<const void> data) const;

protected:
    Texture(int width, int height, bool tracksCoverage = false);
    void Resize(int width, int height);
    void Free();

private:
    int width_ = 0;
    int height_ = 0;
    PixelBuffer pixels_;
    std::uint64_t version_ = 1;
    bool tracksCoverage_ = false;
    std::vector<std::uint8_t> coverage_;
    struct DerivedEntry {
        const void* key;
        std::uint64_t version;
        std::shared_ptr<const void> data;
    };
    mutable std::vector<DerivedEntry> derived_;
};

} // namespace engine::gfx
