/*
 * Bundles what is needed to create a canvas, either sized after a page's main texture or given an
 * explicit size without a page.
 */
#pragma once

#include "engine/core/Math.h"
#include "painting/CanvasLayers.h"
#include "painting/PageData.h"

#include <memory>
#include <optional>

namespace painting {

struct CreateCanvasParameters {
    // Must stay declared before Width and Height: members initialise in declaration order, and
    // both sizes read Origin after the argument was moved into it.
    std::shared_ptr<PageData> Origin;
    CanvasLayers Layers = CanvasLayers::None;
    // Empty means no colour was given, which differs from a transparent one.
    std::optional<engine::Color> BackgroundColor;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    // A canvas of the page's own pixel size.
    CreateCanvasParameters(std::shared_ptr<PageData> origin, CanvasLayers layers)
        : Origin(std::move(origin)), Layers(layers),
          Width(Origin && Origin->MainTexture() ? Origin->MainTexture()->Width() : 0),
          Height(Origin && Origin->MainTexture() ? Origin->MainTexture()->Height() : 0) {}
    // A canvas without page.
    CreateCanvasParameters(CanvasLayers layers, std::int32_t width, std::int32_t height) : Layers(layers), Width(width), Height(height) {}
};

} // namespace painting
