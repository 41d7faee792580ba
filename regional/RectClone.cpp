/*
 * Compares the original's rectangle and world position with the remembered ones each frame and
 * copies its layout on a difference. Either change runs both copy steps, as far as their flags are
 * on: a parent that moves the original alters only the world position, yet the anchors are copied
 * too.
 */
#include "regional/RectClone.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace regional {

namespace {
// Exact comparison of floats works here because the remembered values are plain copies of what was
// read.
bool Same(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace

void RectClone::Awake() { ownRect = engine::Ref<engine::ui::RectTransform>(GetNode().GetComponent<engine::ui::RectTransform>()); }

void RectClone::LateUpdate() {
    auto* original = m_original.Get();
    auto* own = ownRect.Get();
    // Awake may have found no rectangle on this node, and the original may be unset; the layout
    // then stays as it is.
    if (!original || !own) return;
    const engine::ui::Rect rect = original->GetRect();
    const engine::Vec2 position = original->WorldPosition();
    const bool rectChanged = m_memorizeRect && !Same(rect, memorizedRect);
    const bool posChanged = m_memorizePos && !(position.x == memorizedPos.x && position.y == memorizedPos.y);
    if (!rectChanged && !posChanged) return;
    if (m_memorizePos) {
        memorizedPos = position;
        own->SetPivot(original->Pivot());
        own->SetOffsetMin(original->OffsetMin());
        own->SetOffsetMax(original->OffsetMax());
    }
    if (m_memorizeRect) {
        memorizedRect = rect;
        own->SetAnchors(original->AnchorMin(), original->AnchorMax());
        own->SetAnchoredPosition(original->AnchoredPosition());
    }
}

} // namespace regional
