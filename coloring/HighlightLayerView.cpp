/*
 * Keeps a picture of a canvas's background and hint highlight, and renders it again only when an
 * input has changed. Show takes the canvas, fits the picture to it and forces a first render.
 * LateUpdate then compares the pattern, cross-fade and style with those of the last render.
 */
#include "coloring/HighlightLayerView.h"

#include "coloring/HintMaterialDisplay.h"
#include "engine/di/Container.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Material.h"
#include "engine/ui/RawImage.h"
#include "painting/Canvas.h"
#include "painting/IPainter.h"

#include <cmath>

namespace coloring {

void HighlightLayerView::Inject(const engine::Container& container) {
    painter = container.Resolve<painting::IPainter>();
}

void HighlightLayerView::Show(std::shared_ptr<painting::Canvas> next) {
    canvas = std::move(next);
    shownPattern = nullptr;
    // A null canvas clears the image and drops the picture, after which Refresh returns early.
    if (!canvas) {
        picture.reset();
        if (auto* image = m_image.Get()) image->SetTexture({});
        return;
    }
    const auto size = canvas->Size();
    if (!picture || picture->Width() != size.x || picture->Height() != size.y) picture = std::make_shared<engine::gfx::Image>(size.x, size.y);
    if (auto* image = m_image.Get()) {
        std::shared_ptr<engine::gfx::Texture> texture = picture;
        image->SetTexture(engine::ui::TextureRef::Of(texture, size.x, size.y, "Highlight"));
    }
    Refresh(true);
}

void HighlightLayerView::LateUpdate() {
    Refresh(false);
}

void HighlightLayerView::Refresh(bool force) {
    if (!canvas || !picture || !canvas->HighlightAnimation || !canvas->HighlightAnimation->Material()) return;
    // The style is packed into one number for a single comparison. With alpha 0, colored 1, glow 1
    // and a pulse of 0.5 it is 100 + (1 + 16) = 117. With glow 0 the pulse drops out, so it causes
    // no renders.
    const auto& mix = *canvas->HighlightAnimation->Material();
    // The style inputs; the glow pulse is followed in steps of a thirty-second.
    const float style = mix.GetFloat(HintMaterialDisplay::Alpha) * 1000 + mix.GetFloat(HintMaterialDisplay::Colored) * 100 +
                        mix.GetFloat(HintMaterialDisplay::Glow) * (1 + std::round(mix.GetFloat(HintMaterialDisplay::GlowT) * 32));
    // Paint changes nothing here: only a new pattern, the cross-fade or the style does.
    const void* pattern = canvas->HighlightTexture.get();
    const float blend = mix.GetFloat("_Blend");
    if (!force && pattern == shownPattern && blend == shownBlend && style == shownStyle) return;
    // Kept only as an address to compare; it does not hold the texture.
    shownPattern = pattern;
    shownBlend = blend;
    shownStyle = style;
    painter->Render(canvas, *picture, painting::CanvasLayers::Background | painting::CanvasLayers::HintHighlight);
    picture->Apply();
    ++renders;
}

} // namespace coloring
