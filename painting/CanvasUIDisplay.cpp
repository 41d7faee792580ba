/*
 * Hands the textures and the highlight material of a canvas to the UI layers, skipping layers that
 * are not set.
 */
#include "painting/CanvasUIDisplay.h"

#include "engine/gfx/Material.h"
#include "painting/Utility.h"

namespace painting {

// The canvas pointer must not be null; its page, textures and highlight slot may be.
void CanvasUIDisplay::Display(const std::shared_ptr<Canvas>& newCanvas) {
    const auto& page = newCanvas->Page;
    if (auto* layer = m_highlightLayer.Get()) {
        const auto& material = newCanvas->HighlightAnimation ? newCanvas->HighlightAnimation->Material() : nullptr;
        // Without a material the layer gets an empty reference, which also removes the one of a
        // canvas shown before.
        layer->SetMaterial(material ? engine::ui::MaterialRef::Of(material, "HighlightMix") : engine::ui::MaterialRef());
        layer->SetTexture(Utility::TextureOf(page ? page->MainTexture() : nullptr, "Main"));
    }
    if (auto* labels = m_labelLayer.Get()) labels->Display(newCanvas);
    if (auto* layer = m_mainLayer.Get()) layer->SetTexture(Utility::TextureOf(newCanvas->ColorTexture, "Paint"));
    if (auto* layer = m_linesLayer.Get()) layer->SetTexture(Utility::TextureOf(page ? page->LineTexture() : nullptr, "Lines"));
}

} // namespace painting
