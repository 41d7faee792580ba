/*
 * Renders a canvas at the preview size and reads the result back into a separate image that the
 * caller can show or keep.
 */
#include "album/CanvasToPreview.h"

#include "engine/gfx/Device.h"
#include "painting/IPainter.h"

namespace album {

std::shared_ptr<engine::gfx::Image> CanvasToPreview::CreatePreviewTexture(painting::IPainter& painter,
                                                                          const std::shared_ptr<painting::Canvas>& canvas) {
    auto target = painter.Render(canvas, PreviewSize, painting::CanvasLayers::PreviewSetup);
    auto image = std::make_shared<engine::gfx::Image>(PreviewWidth, PreviewHeight);
    auto& device = engine::gfx::Device::Default();
    // The target in use is remembered and put back after the read, so later drawing goes where it
    // did before.
    const auto previous = device.ActiveTarget();
    device.SetActiveTarget(target);
    device.ReadPixels({0, 0, target->Width(), target->Height()}, *image, 0, 0);
    device.SetActiveTarget(previous);
    image->Apply();
    return image;
}

} // namespace album
