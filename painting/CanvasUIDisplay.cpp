#include "painting/CanvasUIDisplay.h"

#include "engine/gfx/Material.h"

namespace painting {

namespace {
engine::ui::TextureRef TextureOf(std::shared_ptr<engine::gfx::Texture> texture, const char* name) {
    if (!texture) return {};
    const int w = texture->Width(), h = texture->Height();
    // Stored as the device's texture type, so a renderer reads images and render targets alike.
    return engine::ui::TextureRef::Of(std::move(texture), w, h, name);
}
} // namespace

void CanvasUIDisplay::Display(const std::shared_ptr<Canvas>& newCanvas) {
    const auto& page = newCanvas->Page;
    if (auto* layer = m_highlightLayer.Get()) {
        const auto& material = newCanvas->HighlightAnimation ? newCanvas->HighlightAnimation->Material() : nullptr;
        layer->SetMaterial(material ? engine::ui::MaterialRef::Of(material, "HighlightMix") : engine::ui::MaterialRef());
        layer->SetTexture(TextureOf(page ? page->MainTexture() : nullptr, "Main"));
    }
    if (auto* labels = m_labelLayer.Get()) labels->Display(newCanvas);
    if (auto* layer = m_mainLayer.Get()) layer->SetTexture(TextureOf(newCanvas->ColorTexture, "Paint"));
    if (auto* layer = m_linesLayer.Get()) layer->SetTexture(TextureOf(page ? page->LineTexture() : nullptr, "Lines"));
}

} // namespace painting
