#pragma once

#include "engine/gfx/Image.h"

#include <memory>

namespace album {

// What a page button shows: the colour image and the outlines drawn over it; either may be empty.
struct PreviewData {
    PreviewData() = default;
    PreviewData(std::shared_ptr<engine::gfx::Image> mainTexture, std::shared_ptr<engine::gfx::Image> lineTexture)
        : MainTexture(std::move(mainTexture)), LineTexture(std::move(lineTexture)) {}

    std::shared_ptr<engine::gfx::Image> MainTexture;
    std::shared_ptr<engine::gfx::Image> LineTexture;
};

} // namespace album
