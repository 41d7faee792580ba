#pragma once

#include "engine/gfx/Image.h"
#include "painting/PageData.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// What the pages that tests and benchmarks draw in code share: a well-mixed
// hash for their pixel noise and region layouts, and the step that turns the
// three images and a palette into a page that is set up.

inline std::uint32_t PixelHash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

inline std::shared_ptr<painting::PageData> AssemblePage(std::shared_ptr<engine::gfx::Image> main, std::shared_ptr<engine::gfx::Image> mask,
                                                        std::shared_ptr<engine::gfx::Image> lines, std::vector<painting::BlobGroup> palette) {
    auto page = std::make_shared<painting::PageData>();
    page->SetMainTexture(std::move(main));
    page->SetMaskTexture(std::move(mask));
    page->SetLineTexture(std::move(lines));
    page->SetPalette(std::move(palette));
    page->SetUp();
    return page;
}
