/*
 * Repaints the canvas colour target for a list of region colours, sixteen to a pass. Paint binds
 * the page's two textures, then for each slice of the list refills the shared colour array, hands
 * it to the material and blits.
 */
#include "painting/BatchBrush.h"

#include "engine/gfx/ShaderProperty.h"

#include <algorithm>

namespace painting {

using engine::gfx::ShaderProperty;

const int BatchBrush::Colors = ShaderProperty::ID("_MaskColors");
const int BatchBrush::MaskTexture = ShaderProperty::ID("_MaskTex");
const int BatchBrush::MainTexture = ShaderProperty::ID("_MainTex");

// Needs a canvas with a page and a colour texture, since both are dereferenced unchecked.
void BatchBrush::Paint(Canvas& canvas, std::span<const engine::Color> colors) {
    material.SetTexture(MaskTexture, canvas.Page->MaskTexture());
    material.SetTexture(MainTexture, canvas.Page->MainTexture());
    // Grouped, passes that fuse (the batch shader's do) run as one sweep.
    device_->BeginPassGroup(*canvas.ColorTexture);
    // 40 colours give slices of 16, 16 and 8, so three passes.
    for (std::size_t start = 0; start < colors.size(); start += BatchSize) {
        const std::size_t count = std::min<std::size_t>(BatchSize, colors.size() - start);
        // A short slice would otherwise keep colours of an earlier slice, or of an earlier call,
        // in its unused slots.
        if (count < BatchSize) batchColors.fill(engine::Color::Clear());
        std::copy_n(colors.begin() + static_cast<std::ptrdiff_t>(start), count, batchColors.begin());
        material.SetColorArray(Colors, batchColors);
        device_->Blit(*canvas.Page->MainTexture(), *canvas.ColorTexture, material);
    }
    device_->EndPassGroup();
    ++canvas.Version;
}

} // namespace painting
