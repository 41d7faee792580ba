/*
 * Declares the brush that paints many regions per pass, holding its own material and colour array
 * and borrowing the device.
 */
#pragma once

#include "engine/gfx/Device.h"
#include "engine/gfx/Material.h"
#include "painting/BaseBrush.h"
#include "painting/Canvas.h"

#include <array>
#include <span>

namespace painting {

// Repaints many regions at once, one pass per BatchSize regions.
class BatchBrush : public BaseBrush {
public:
    // Sets both the length of the colour array and the stride of Paint's loop.
    static constexpr int BatchSize = 16;
    static const int Colors;      // "_MaskColors"
    static const int MaskTexture; // "_MaskTex"
    static const int MainTexture; // "_MainTex"

    BatchBrush(std::shared_ptr<const engine::gfx::Shader> shader, engine::gfx::Device& device, std::shared_ptr<const BrushClock> clock)
        : BaseBrush(std::move(clock)), material(std::move(shader)), device_(&device) {}

    void Paint(Canvas& canvas, std::span<const engine::Color> colors);

private:
    engine::gfx::Material material;
    // Kept between calls, so Paint must overwrite or clear all slots.
    std::array<engine::Color, BatchSize> batchColors{};
    // Not owned: the device must outlive the brush.
    engine::gfx::Device* device_;
};

} // namespace painting
