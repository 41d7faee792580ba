#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"
#include "painting/Canvas.h"
#include "painting/LabelLayerDisplay.h"

#include <memory>

namespace painting {

// Shows a live canvas in four stacked UI layers without rendering it through
// the painter: the highlight (the page's picture through the highlight mix),
// the number labels, the paint and the line art. The layers are set in the
// screen layout; bottom to top they go highlight, labels, paint, lines.
class CanvasUIDisplay : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> m_highlightLayer;
    engine::Ref<LabelLayerDisplay> m_labelLayer;
    engine::Ref<engine::ui::RawImage> m_mainLayer;
    engine::Ref<engine::ui::RawImage> m_linesLayer;

    // Called once the canvas has been highlighted, so its mix parameter set exists.
    void Display(const std::shared_ptr<Canvas>& newCanvas);
};

} // namespace painting
