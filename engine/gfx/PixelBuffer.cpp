/*
 * Allocates, zeroes and frees pixel memory. Both allocation paths give memory that std::free
 * releases, so the destructor and move assignment need not know which one was taken.
 */
#include "engine/gfx/PixelBuffer.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine::gfx {

namespace {
constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
}

PixelBuffer::PixelBuffer(std::size_t count) : size_(count) {
    if (count == 0) return;
    const std::size_t bytes = count * sizeof(Pixel);
    if (bytes >= HUGE_PAGE) {
        // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 600,000
        // pixels take 2,400,000 bytes and become 4,194,304.
        const std::size_t rounded = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
        data_ = static_cast<Pixel*>(std::aligned_alloc(HUGE_PAGE, rounded));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        // Only a hint, so its result is ignored. It comes before the memset, whose first writes
        // make the system supply the pages.
        if (data_) madvise(data_, rounded, MADV_HUGEPAGE);
#endif
    } else {
        data_ = static_cast<Pixel*>(std::malloc(bytes));
    }
    if (!data_) throw std::bad_alloc();
    std::memset(data_, 0, bytes);
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

PixelBuffer::~PixelBuffer() { std::free(data_); }

} // namespace engine::gfx
