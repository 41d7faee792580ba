/*
 * Finds the stretches of non-clear pixels on each row and caches them with the texture, so
 * repeated lookups cost one query. Of feeds a Builder each row and calls Finish, while a decoder
 * can drive the Builder itself. Rows may arrive out of order, so Finish copies them into row
 * order. Both outcomes are cached, the dense one as a marker.
 */
#include "engine/gfx/AlphaRuns.h"

#include "engine/gfx/Texture.h"

namespace engine::gfx {

namespace {
struct Dense {};
// Only the addresses of these two matter, as cache keys; the equal values play no part.
const int key = 0;
const int denseKey = 0;
} // namespace

// The other three arrays copy runAt_, which works because it is declared before them. A row that
// is never added keeps the range 0 to 0 and counts as clear.
AlphaRuns::Builder::Builder(int width, int height)
    : width_(width), height_(height), runAt_(static_cast<std::size_t>(height), 0), runEnd_(runAt_), pixelAt_(runAt_), pixelEnd_(runAt_) {}

void AlphaRuns::Builder::AddRow(int y, const Pixel* row) {
    runAt_[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(runs_.size());
    pixelAt_[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(pixels_.size());
    // Past half the image set, no index is made.
    if (covered_ > static_cast<std::int64_t>(width_) * height_ / 2) {
        // An empty range is enough here: covered_ never shrinks, so Finish is bound to take its
        // dense branch.
        runEnd_[static_cast<std::size_t>(y)] = runAt_[static_cast<std::size_t>(y)];
        pixelEnd_[static_cast<std::size_t>(y)] = pixelAt_[static_cast<std::size_t>(y)];
        return;
    }
    const int w = width_;
    int x = 0;
    while (x < w) {
        // Whole groups of clear pixels first, then single ones.
        while (x + 4 <= w && !AnyAlpha4(row + x, row + x)) x += 4;
        while (x < w && PixelA(row[x]) == 0) ++x;
        if (x >= w) break;
        const int start = x;
        while (x < w && PixelA(row[x]) != 0) ++x;
        // Alphas 0 0 9 9 0 give the run {2, 4}, its end being one past the last set pixel.
        runs_.push_back({start, x});
        pixels_.insert(pixels_.end(), row + start, row + x);
        covered_ += x - start;
    }
    runEnd_[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(runs_.size());
    pixelEnd_[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(pixels_.size());
}

std::shared_ptr<const AlphaRuns> AlphaRuns::Builder::Finish(const Texture& texture) {
    if (covered_ > static_cast<std::int64_t>(width_) * height_ / 2) {
        texture.SetDerived(&denseKey, std::make_shared<Dense>());
        return nullptr;
    }
    auto out = std::make_shared<AlphaRuns>();
    out->rowStart_.reserve(static_cast<std::size_t>(height_) + 1);
    out->pixelStart_.reserve(static_cast<std::size_t>(height_) + 1);
    out->runs_.reserve(runs_.size());
    out->pixels_.reserve(pixels_.size());
    for (std::size_t y = 0; y < static_cast<std::size_t>(height_); ++y) {
        out->rowStart_.push_back(static_cast<std::uint32_t>(out->runs_.size()));
        out->pixelStart_.push_back(static_cast<std::uint32_t>(out->pixels_.size()));
        out->runs_.insert(out->runs_.end(), runs_.begin() + runAt_[y], runs_.begin() + runEnd_[y]);
        out->pixels_.insert(out->pixels_.end(), pixels_.begin() + pixelAt_[y], pixels_.begin() + pixelEnd_[y]);
    }
    // The closing offset lets RowEnd read entry y + 1 for the last row too.
    out->rowStart_.push_back(static_cast<std::uint32_t>(out->runs_.size()));
    out->pixelStart_.push_back(static_cast<std::uint32_t>(out->pixels_.size()));
    texture.SetDerived(&key, out);
    return out;
}

std::shared_ptr<const AlphaRuns> AlphaRuns::Of(const Texture& texture) {
    if (auto cached = texture.Derived(&key)) return std::static_pointer_cast<const AlphaRuns>(cached);
    if (texture.Derived(&denseKey)) return nullptr;
    Builder builder(texture.Width(), texture.Height());
    for (int y = 0; y < texture.Height(); ++y) builder.AddRow(y, texture.Row(y));
    return builder.Finish(texture);
}

} // namespace engine::gfx
