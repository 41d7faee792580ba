#pragma once

#include "engine/gfx/Image.h"
#include "painting/Canvas.h"

#include <memory>

namespace painting {
class IPainter;
}

namespace album {

// Snapshots of a canvas in progress, the size of an album button's picture.
class CanvasToPreview {
public:
    static constexpr int PreviewWidth = 256;
    static constexpr int PreviewHeight = 512;
    static constexpr painting::CanvasSize PreviewSize{PreviewWidth, PreviewHeight};

    // Colour, lines and background; no labels, highlights or mask.
    static std::shared_ptr<engine::gfx::Image> CreatePreviewTexture(painting::IPainter& painter, const std::shared_ptr<painting::Canvas>& canvas);
};

} // namespace album
