#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

// Moves a content rectangle inside a viewport by dragging and by the mouse
// wheel, along the enabled axes, keeping the viewport covered along them (content
// smaller than the viewport stays at its top-left); along a disabled axis the
// content stays where it was put. It stops where the finger stops:
// there is no inertia and no rubber band. The viewport is the scroll view's own
// rectangle unless another is set; the content is normally its child.
class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = Ref<RectTransform>(content); }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = Ref<RectTransform>(viewport); }

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    // Canvas units moved per unit of wheel movement.
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float value) { sensitivity_ = value; }

    // 0..1 per axis: (0,0) shows the content's lower-left end, (1,1) its upper-right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    bool IsDragging() const { return dragging_; }

    // Raised with the normalized position whenever the content moved.
    Event<Vec2> ValueChanged;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

private:
    // The content's rectangle in the viewport's local space.
    Rect ContentInView() const;
    void MoveContentTo(Vec2 anchoredPosition);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float sensitivity_ = 1;
    bool dragging_ = false;
    Vec2 dragStartLocal_{};
    Vec2 dragStartContent_{};
};

} // namespace engine::ui
