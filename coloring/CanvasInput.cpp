/*
 * Turns a click's screen position into page coordinates and passes it to
 * ColoringController::TryPaint.
 */
#include "coloring/CanvasInput.h"

#include "coloring/ColoringController.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace coloring {

void CanvasInput::Awake() {
    rectTransform = engine::Ref<engine::ui::RectTransform>(GetNode().GetComponent<engine::ui::RectTransform>());
}

engine::Vec2 CanvasInput::ToPage(engine::Vec2 screenPoint) const {
    auto* rect = rectTransform.Get();
    if (!rect) return {};
    const auto local = rect->ScreenToLocal(screenPoint);
    const auto size = rect->Size();
    const auto pivot = rect->Pivot();
    // Local coordinates are measured from the pivot: at width 200 and pivot 0.5, local x 50 gives
    // 0.75. An axis of size zero gives 0, avoiding the division.
    return {size.x != 0 ? local.x / size.x + pivot.x : 0, size.y != 0 ? local.y / size.y + pivot.y : 0};
}

void CanvasInput::OnPointerClick(const engine::ui::PointerEventData& data) {
    if (auto* controller = m_controller.Get()) controller->TryPaint(ToPage(data.position));
}

} // namespace coloring
