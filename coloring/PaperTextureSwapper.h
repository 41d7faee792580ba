#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine::ui {
class RawImage;
}
namespace painting {
class Canvas;
class PageData;
} // namespace painting

namespace coloring {

enum class SwapType { AnimatedColor = 0, CompletedColor = 1, White = 2, Lines = 3 };

// One picture of the win paper and what it shows.
struct TextureSwap {
    engine::Ref<engine::ui::RawImage> m_original;
    SwapType m_swapType = SwapType::White;
};

// Puts a page's images onto the pictures of the win paper: the live paint, the
// finished picture, plain white or the line art.
class PaperTextureSwapper : public engine::Component {
public:
    std::vector<TextureSwap> m_textureSwaps;

    void SwapPaper(const std::shared_ptr<painting::Canvas>& canvas);
    // For a page without a canvas (a gift being unboxed): no live paint.
    void SwapPaper(const std::shared_ptr<painting::PageData>& page);
    void Clear();

private:
    void Swap(const std::shared_ptr<painting::PageData>& page, const std::shared_ptr<painting::Canvas>& canvas);
};

} // namespace coloring
