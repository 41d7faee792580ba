#pragma once

#include "engine/gfx/PixelOps.h"

#include <cstddef>

namespace engine::gfx {

// Zeroed pixel memory of a texture. Large buffers are aligned to 2 MiB and, on
// Linux, asked to use huge pages: a pass that reads a narrow column of tiles
// row after row then takes one address-translation miss per 2 MiB instead of
// one per row, as device memory on a GPU is mapped in large pages.
class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(std::size_t count);
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    ~PixelBuffer();

    Pixel* data() { return data_; }
    const Pixel* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    Pixel* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace engine::gfx
