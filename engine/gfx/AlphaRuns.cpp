#include "engine/gfx/AlphaRuns.h"

#include "engine/gfx/Texture.h"

namespace engine::gfx {

namespace {
struct Dense {};
} // namespace

std::shared_ptr<const AlphaRuns> AlphaRuns::Of(const Texture& texture) {
    static const int key = 0;
    if (auto cached = texture.Derived(&key)) return std::static_pointer_cast<const AlphaRuns>(cached);
    static const int denseKey = 0;
    if (texture.Derived(&denseKey)) return nullptr;

    auto runs = std::make_shared<AlphaRuns>();
    const int w = texture.Width(), h = texture.Height();
    runs->rowStart_.reserve(static_cast<std::size_t>(h) + 1);
    std::int64_t covered = 0;
    const std::int64_t limit = static_cast<std::int64_t>(w) * h / 2;
    for (int y = 0; y < h; ++y) {
        runs->rowStart_.push_back(static_cast<std::uint32_t>(runs->runs_.size()));
        const Pixel* row = texture.Row(y);
        int x = 0;
        while (x < w) {
            // Whole groups of clear pixels first, then single ones.
            while (x + 4 <= w && !AnyAlpha4(row + x, row + x)) x += 4;
            while (x < w && PixelA(row[x]) == 0) ++x;
            if (x >= w) break;
            const int start = x;
            while (x < w && PixelA(row[x]) != 0) ++x;
            runs->runs_.push_back({start, x});
            covered += x - start;
        }
        if (covered > limit) {
            texture.SetDerived(&denseKey, std::make_shared<Dense>());
            return nullptr;
        }
    }
    runs->rowStart_.push_back(static_cast<std::uint32_t>(runs->runs_.size()));
    texture.SetDerived(&key, runs);
    return runs;
}

} // namespace engine::gfx
