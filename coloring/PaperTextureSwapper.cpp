#include "coloring/PaperTextureSwapper.h"

#include "engine/core/Errors.h"
#include "engine/gfx/Image.h"
#include "engine/ui/RawImage.h"
#include "painting/Canvas.h"
#include "painting/PageData.h"

namespace coloring {

namespace {
engine::ui::TextureRef TextureOf(std::shared_ptr<engine::gfx::Texture> texture, const char* name) {
    if (!texture) return {};
    const int w = texture->Width(), h = texture->Height();
    return engine::ui::TextureRef::Of(std::move(texture), w, h, name);
}

std::shared_ptr<engine::gfx::Texture> WhiteImage() {
    auto white = std::make_shared<engine::gfx::Image>(1, 1);
    white->SetPixel(0, 0, engine::Color::White());
    return white;
}
} // namespace

void PaperTextureSwapper::SwapPaper(const std::shared_ptr<painting::Canvas>& canvas) {
    Swap(canvas ? canvas->Page : nullptr, canvas);
}

void PaperTextureSwapper::SwapPaper(const std::shared_ptr<painting::PageData>& page) {
    Swap(page, nullptr);
}

void PaperTextureSwapper::Swap(const std::shared_ptr<painting::PageData>& page, const std::shared_ptr<painting::Canvas>& canvas) {
    for (const auto& swap : m_textureSwaps) {
        auto* image = swap.m_original.Get();
        if (!image) continue;
        switch (swap.m_swapType) {
        case SwapType::AnimatedColor: image->SetTexture(canvas ? TextureOf(canvas->ColorTexture, "Paint") : engine::ui::TextureRef()); break;
        case SwapType::CompletedColor: image->SetTexture(TextureOf(page ? page->MainTexture() : nullptr, "Main")); break;
        case SwapType::White: image->SetTexture(TextureOf(WhiteImage(), "White")); break;
        case SwapType::Lines: image->SetTexture(TextureOf(page ? page->LineTexture() : nullptr, "Lines")); break;
        default: throw engine::ArgumentOutOfRangeError("m_swapType");
        }
    }
}

void PaperTextureSwapper::Clear() {
    for (const auto& swap : m_textureSwaps) {
        if (auto* image = swap.m_original.Get()) image->SetTexture({});
    }
}

} // namespace coloring
