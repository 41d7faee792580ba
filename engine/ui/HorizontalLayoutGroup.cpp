/*
 * Measures the active child rectangles, then writes a place to each in one row. Both passes
 * measure against the same parent rectangle, so the widths that centre or right-align the row are
 * the widths it is built from.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine::ui {

void HorizontalLayoutGroup::Rebuild() {
    auto* own = GetNode().GetComponent<RectTransform>();
    if (!own) return;
    // Every child's rectangle and place follow from this one, measured once.
    const Rect area = own->GetRect();
    auto& children = children_;
    children.clear();
    for (auto& child : GetNode().Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    }
    // The enum runs row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives alignX 1 and
    // 5 / 3 = 1 gives alignY 0.5.
    const int index = static_cast<int>(alignment_);
    const float alignX = static_cast<float>(index % 3) * 0.5f;
    const float alignY = 1.0f - static_cast<float>(index / 3) * 0.5f;

    float total = 0;
    for (auto* c : children) total += c->RectIn(area).Size().x;
    if (children.size() > 1) total += spacing_ * static_cast<float>(children.size() - 1);

    const float innerW = area.width - padding_.left - padding_.right;
    const float innerH = area.height - padding_.top - padding_.bottom;
    // A row wider than the inner width makes the spare space negative: it overflows on the right
    // when left-aligned, on both sides when centred.
    float x = area.x + padding_.left + (innerW - total) * alignX;
    const float bottom = area.y + padding_.bottom;
    for (auto* c : children) {
        const Vec2 size = c->RectIn(area).Size();
        const float y = bottom + (innerH - size.y) * alignY;
        const Vec2 pivotLocal{x + size.x * c->Pivot().x, y + size.y * c->Pivot().y};
        // Children are driven from the lower-left corner of the parent.
        c->PlaceIn(area, {0, 0}, {0, 0}, size, pivotLocal - area.Min());
        x += size.x + spacing_;
    }
}

} // namespace engine::ui
