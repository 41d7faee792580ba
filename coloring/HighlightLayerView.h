#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace engine::gfx {
class Image;
}
namespace engine::ui {
class RawImage;
}
namespace painting {
class Canvas;
class IPainter;
} // namespace painting

namespace coloring {

// Shows the highlight layer of a live canvas as a picture: the page in grey
// with the selected number's pattern, styled by the hint. It renders the layer
// through the painter whenever the canvas or the hint style changed, so any
// front-end can draw it as a plain image.
class HighlightLayerView : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> m_image;

    void Inject(const engine::Container& container) override;
    void Show(std::shared_ptr<painting::Canvas> canvas);
    std::uint64_t RenderCount() const { return renders; }

protected:
    void LateUpdate() override;

private:
    void Refresh(bool force);

    std::shared_ptr<painting::IPainter> painter;
    std::shared_ptr<painting::Canvas> canvas;
    std::shared_ptr<engine::gfx::Image> picture;
    // What the shown picture was rendered from: the current pattern, the cross-fade and the style.
    const void* shownPattern = nullptr;
    float shownBlend = -1;
    float shownStyle = -1;
    std::uint64_t renders = 0;
};

} // namespace coloring
