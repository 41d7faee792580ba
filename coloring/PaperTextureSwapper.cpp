/*
 * Chooses a texture for each picture in m_textureSwaps by its swap type. Both public overloads end
 * in Swap: a canvas brings its own page along, while a bare page comes without live paint. The
 * finished picture and the line art come from the page, so they need no canvas.
 */
#include "coloring/PaperTextureSwapper.h"

#include "engine/core/Errors.h"
#include "engine/gfx/Image.h"
#include "engine/ui/RawImage.h"
#include "painting/Canvas.h"
#include "painting/PageData.h"
#include "painting/Utility.h"

namespace coloring {

using painting::Utility;

namespace {
// One pixel is enough, since a plain colour looks the same at whatever size it is drawn.
std::shared_ptr<engine::gfx::Texture> WhiteImage() {
    auto white = std::make_shared<engine::gfx::Image>(1, 1);
    white->SetPixel(0, 0, engine::Color::White());
    return white;
}
} // namespace

void PaperTextureSwapper::SwapPaper(const std::shared_ptr<painting::Canvas>& canvas) {
    // A null canvas also means a null page, so Swap has to cope with both missing.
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
        case SwapType::AnimatedColor: image->SetTexture(canvas ? Utility::TextureOf(canvas->ColorTexture, "Paint") : engine::ui::TextureRef()); break;
        case SwapType::CompletedColor: image->SetTexture(Utility::TextureOf(page ? page->MainTexture() : nullptr, "Main")); break;
        case SwapType::White: image->SetTexture(Utility::TextureOf(WhiteImage(), "White")); break;
        case SwapType::Lines: image->SetTexture(Utility::TextureOf(page ? page->LineTexture() : nullptr, "Lines")); break;
        // Reached only by a value outside the enum; the pictures earlier in the list have been
        // changed by then.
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
