/*
 * Draws the highlight pattern of a canvas from its mask image and sets up the material that mixes
 * it with the pattern before. Two textures on the canvas take turns: a swap keeps the last pattern
 * as the previous one, then the new one is drawn over the older texture. The swap must come before
 * the drawing, and the material is bound after both.
 */
#include "painting/HighlightBrush.h"

#include "engine/core/Errors.h"
#include "engine/gfx/ShaderProperty.h"

#include <algorithm>

namespace painting {

using engine::gfx::ShaderProperty;

const int HighlightBrush::MainTexture = ShaderProperty::ID("_MainTex");
const int HighlightBrush::CurTexture = ShaderProperty::ID("_CurTex");
const int HighlightBrush::PrevTexture = ShaderProperty::ID("_PrevTex");
const int HighlightBrush::BlobColors = ShaderProperty::ID("_MaskColors");
const int HighlightBrush::Progress = ShaderProperty::ID("_Blend");

std::shared_ptr<CanvasAnimation> HighlightBrush::Highlight(const std::shared_ptr<Canvas>& canvas, std::span<const engine::Color> blobColors,
                                                           float time) {
    if (blobColors.size() > MaxColors) throw engine::IndexOutOfRangeError(MaxColors, MaxColors);
    auto animation = canvas->HighlightAnimation;
    // No material yet marks the first highlight, since PrepareMix is what requests it. This path
    // starts no animation and ignores `time`.
    if (!animation->Material()) {
        // First highlight of the canvas: the clean state becomes the previous
        // pattern and the new one shows at once.
        checkerboardMaterial.SetTexture(MainTexture, canvas->Page->MaskTexture());
        device_->Blit(*canvas->Page->MaskTexture(), *canvas->HighlightTexture, checkerboardMaterial, 0);
        std::swap(canvas->HighlightTexture, canvas->PrevHighlightTexture);
        DrawCheckerboard(*canvas, blobColors);
        PrepareMix(*canvas, mixShader, 1);
        ++canvas->Version;
        return animation;
    }
    // The pattern drawn last becomes the previous one; a blend of 0 then starts the fade from it.
    std::swap(canvas->HighlightTexture, canvas->PrevHighlightTexture);
    DrawCheckerboard(*canvas, blobColors);
    PrepareMix(*canvas, mixShader, 0);
    // Held weakly, so a running fade doesn't keep the canvas alive; steps after its end do
    // nothing.
    std::weak_ptr<Canvas> weak = canvas;
    auto update = [weak](float progress) {
        auto c = weak.lock();
        if (!c || !c->HighlightAnimation || !c->HighlightAnimation->Material()) return;
        c->HighlightAnimation->Material()->SetFloat(Progress, progress);
        ++c->Version;
    };
    return AnimateIfCan(animation, update, time);
}

void HighlightBrush::DrawCheckerboard(Canvas& canvas, std::span<const engine::Color> colors) {
    // Clears slots left by a longer list: after five colours, a call with two would otherwise keep
    // slots 2 to 4.
    highlightColors.fill(engine::Color::Clear());
    std::copy(colors.begin(), colors.end(), highlightColors.begin());
    checkerboardMaterial.SetColorArray(BlobColors, highlightColors);
    checkerboardMaterial.SetTexture(MainTexture, canvas.Page->MaskTexture());
    device_->Blit(*canvas.Page->MaskTexture(), *canvas.HighlightTexture, checkerboardMaterial);
}

void HighlightBrush::PrepareMix(Canvas& canvas, const std::shared_ptr<const engine::gfx::Shader>& shader, float blend) {
    auto& m = canvas.HighlightAnimation->GetMaterial(shader);
    // Bound anew on each call, because the swap exchanges the texture pointers.
    m.SetTexture(MainTexture, canvas.Page->MainTexture());
    m.SetTexture(CurTexture, canvas.HighlightTexture);
    m.SetTexture(PrevTexture, canvas.PrevHighlightTexture);
    m.SetFloat(Progress, blend);
}

} // namespace painting
