#pragma once

#include "engine/core/Math.h"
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

    // Data that a pass computes from these pixels once (a span index, a grey
    // version), kept under a key of the pass's choosing until the pixels change.
    std::shared_ptr<const void> Derived(const void* key) const;
    void SetDerived(const void* key, std::shared_ptr<const void> data) const;

protected:
    Texture(int width, int height);
    void Resize(int width, int height);
    void Free();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
    std::uint64_t version_ = 1;
    struct DerivedEntry {
        const void* key;
        std::uint64_t version;
        std::shared_ptr<const void> data;
    };
    mutable std::vector<DerivedEntry> derived_;
};

} // namespace engine::gfx
