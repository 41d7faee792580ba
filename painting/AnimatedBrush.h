#pragma once

#include "engine/gfx/Device.h"
#include "painting/BaseBrush.h"
#include "painting/Canvas.h"

namespace painting {

// The flood brush: reveals the page's picture inside a region (or all regions)
// from a point, one pass per frame. It draws with the parameter set of the
// canvas's ColorAnimation slot.
class AnimatedBrush : public BaseBrush {
public:
    static const int BlobColor;   // "_MaskColor"
    static const int Center;      // "_FocusCenter"
    static const int MaskTexture; // "_MaskTex"
    static const int Progress;    // "_FocusSize"

    AnimatedBrush(std::shared_ptr<const engine::gfx::Shader> shader, engine::gfx::Device& device, std::shared_ptr<const BrushClock> clock)
        : BaseBrush(std::move(clock)), shader(std::move(shader)), device_(&device) {}

    std::shared_ptr<CanvasAnimation> Paint(const std::shared_ptr<Canvas>& canvas, const engine::Color& blobColor, engine::Vec2 origin, float time);

private:
    std::shared_ptr<const engine::gfx::Shader> shader;
    engine::gfx::Device* device_;
};

} // namespace painting
