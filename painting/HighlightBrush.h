#pragma once

#include "engine/gfx/Device.h"
#include "engine/gfx/Material.h"
#include "painting/BaseBrush.h"
#include "painting/Canvas.h"

#include <array>
#include <span>

namespace painting {

// Highlights the regions of the selected number, cross-fading from the
// previous highlight. The mix parameter set lives on the canvas's
// HighlightAnimation slot.
class HighlightBrush : public BaseBrush {
public:
    static constexpr int MaxColors = 32;
    static const int MainTexture; // "_MainTex"
    static const int CurTexture;  // "_CurTex"
    static const int PrevTexture; // "_PrevTex"
    static const int BlobColors;  // "_MaskColors"
    static const int Progress;    // "_Blend"

    HighlightBrush(std::shared_ptr<const engine::gfx::Shader> mixShader, std::shared_ptr<const engine::gfx::Shader> checkerboardShader,
                   engine::gfx::Device& device, std::shared_ptr<const BrushClock> clock)
        : BaseBrush(std::move(clock)), checkerboardMaterial(std::move(checkerboardShader)), mixShader(std::move(mixShader)), device_(&device) {}

    // Fails with IndexOutOfRangeError for more than 32 colours.
    std::shared_ptr<CanvasAnimation> Highlight(const std::shared_ptr<Canvas>& canvas, std::span<const engine::Color> blobColors, float time);

private:
    void DrawCheckerboard(Canvas& canvas, std::span<const engine::Color> colors);
    static void PrepareMix(Canvas& canvas, const std::shared_ptr<const engine::gfx::Shader>& shader, float blend);

    engine::gfx::Material checkerboardMaterial;
    std::shared_ptr<const engine::gfx::Shader> mixShader;
    std::array<engine::Color, MaxColors> highlightColors{};
    engine::gfx::Device* device_;
};

} // namespace painting
