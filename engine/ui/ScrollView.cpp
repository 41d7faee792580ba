/*
 * Turns drags, wheel turns and normalized positions into a new anchored position for the content.
 * OnDrag, OnScroll and SetNormalizedPosition end in MoveContentTo, which applies the position,
 * pulls the content back over the viewport and raises ValueChanged. The measuring goes through
 * ContentInView, in the viewport's local space. Without content or a viewport nothing moves.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

RectTransform* ScrollView::Viewport() const {
    if (auto* v = viewport_.Get()) return v;
    return GetNode().GetComponent<RectTransform>();
}

Rect ScrollView::ContentInView() const {
    auto* content = Content();
    auto* view = Viewport();
    if (!content || !view) return {};
    auto corners = content->GetWorldCorners();
    Vec2 min = view->WorldToLocal(corners[0]);
    Vec2 max = min;
    // Taking the extremes of all four corners gives an upright bounding box even when the content
    // is rotated against the viewport.
    for (auto& c : corners) {
        const Vec2 p = view->WorldToLocal(c);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMax(min, max);
}

void ScrollView::MoveContentTo(Vec2 anchoredPosition) {
    auto* content = Content();
    auto* view = Viewport();
    if (!content || !view) return;
    const Vec2 before = content->AnchoredPosition();
    // Applied before measuring, since ContentInView reads the content's current placement; the
    // correction is added afterwards.
    content->SetAnchoredPosition(anchoredPosition);
    // Bring the content back over the viewport along each axis it scrolls on; along the
    // other it stays where the layout put it.
    const Rect c = ContentInView();
    const Rect v = view->GetRect();
    Vec2 fix{};
    if (horizontal_) {
        // With a viewport from 0 to 100 and content 300 wide, content at x = 20 is moved by -20,
        // and at x = -250 its right edge is at 50, so it is moved by 50.
        if (c.width > v.width) {
            if (c.x > v.x) fix.x = v.x - c.x;
            else if (c.x + c.width < v.x + v.width) fix.x = v.x + v.width - (c.x + c.width);
        } else {
            fix.x = v.x - c.x;
        }
    }
    if (vertical_) {
        if (c.height > v.height) {
            if (c.y > v.y) fix.y = v.y - c.y;
            else if (c.y + c.height < v.y + v.height) fix.y = v.y + v.height - (c.y + c.height);
        } else {
            fix.y = v.y + v.height - (c.y + c.height);
        }
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + fix);
    // Compared after the correction, so pushing against an end that is already reached raises
    // nothing.
    if (!(content->AnchoredPosition() == before)) ValueChanged.Raise(NormalizedPosition());
}

Vec2 ScrollView::NormalizedPosition() const {
    auto* view = Viewport();
    if (!view || !Content()) return {};
    const Rect c = ContentInView();
    const Rect v = view->GetRect();
    Vec2 n{};
    // Content 300 wide at x = -50 in a viewport 100 wide from 0 gives 50 / 200 = 0.25. Content
    // that fits would divide by zero or less, so it reports its top-left resting place, (0, 1).
    n.x = c.width > v.width ? (v.x - c.x) / (c.width - v.width) : 0;
    n.y = c.height > v.height ? (v.y - c.y) / (c.height - v.height) : 1;
    return n;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    auto* content = Content();
    auto* view = Viewport();
    if (!content || !view) return;
    const Rect c = ContentInView();
    const Rect v = view->GetRect();
    Vec2 shift{};
    if (c.width > v.width) shift.x = (v.x - Clamp01(position.x) * (c.width - v.width)) - c.x;
    if (c.height > v.height) shift.y = (v.y - Clamp01(position.y) * (c.height - v.height)) - c.y;
    MoveContentTo(content->AnchoredPosition() + shift);
}

void ScrollView::OnBeginDrag(const PointerEventData& data) {
    auto* content = Content();
    auto* view = Viewport();
    if (!content || !view) return;
    dragging_ = true;
    // From the press point, so the content stays under the finger past the drag threshold.
    dragStartLocal_ = view->ScreenToLocal(data.pressPosition);
    dragStartContent_ = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEventData& data) {
    auto* view = Viewport();
    if (!dragging_ || !view) return;
    // Measured from the start of the drag, not the last event, so movement lost at an end does not
    // shift the content against the finger.
    Vec2 delta = view->ScreenToLocal(data.position) - dragStartLocal_;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    MoveContentTo(dragStartContent_ + delta);
}

void ScrollView::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollView::OnScroll(const PointerEventData& data) {
    auto* content = Content();
    if (!content) return;
    Vec2 delta = data.scrollDelta;
    // Turning the wheel away from the user shows more of the top.
    delta.y = -delta.y;
    // With only the horizontal axis on, the vertical wheel drives it, sign already flipped: a y of
    // 1 becomes an x of -1.
    if (!vertical_ && horizontal_) delta = {delta.y, 0};
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    MoveContentTo(content->AnchoredPosition() + delta * sensitivity_);
}

} // namespace engine::ui
