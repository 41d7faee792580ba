/*
 * Gives a graphic its drawn colour and decides whether a touch reaches it, taking the nodes above
 * into account.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/ITouchFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

namespace engine::ui {

RectTransform& Graphic::GetRectTransform() const {
    if (auto* rect = GetNode().GetComponent<RectTransform>()) return *rect;
    return GetNode().AddComponent<RectTransform>();
}

Color Graphic::DrawColor() const {
    Color c = color_;
    // Group opacity multiplies the graphic's own: 0.5 under an effective 0.5 draws at 0.25, while
    // color_ stays unchanged.
    c.a *= UIGroup::EffectiveAlpha(GetNode());
    return c;
}

bool Graphic::IsHitBy(Vec2 screenPoint) const {
    if (!raycastTarget_ || !IsActiveAndEnabled()) return false;
    // Looks the rectangle up directly, since GetRectTransform would add a missing one during a
    // mere hit test.
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (!rect || !rect->ContainsScreenPoint(screenPoint)) return false;
    return TouchAllowedAt(screenPoint);
}

bool Graphic::TouchAllowedAt(Vec2 screenPoint) const {
    if (!UIGroup::AllowsTouches(GetNode())) return false;
    for (const Node* n = &GetNode(); n; n = n->Parent()) {
        for (auto* filter : n->GetComponents<ITouchFilter>()) {
            auto* component = dynamic_cast<const Component*>(filter);
            // Disabled filters have no say; of the others, on this node or any ancestor, a single
            // refusal blocks the touch.
            if (component && !component->Enabled()) continue;
            if (!filter->IsTouchValid(screenPoint)) return false;
        }
    }
    return true;
}

} // namespace engine::ui
