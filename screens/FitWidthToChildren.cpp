/*
 * Sums the widths of the active children, the gaps and the padding, and writes the result to the
 * node's own size, leaving the height as it was.
 */
#include "screens/FitWidthToChildren.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace screens {

void FitWidthToChildren::Fit() {
    auto* own = GetNode().GetComponent<engine::ui::RectTransform>();
    if (!own) return;
    // The children's rectangles follow from this one, measured once.
    const engine::ui::Rect area = own->GetRect();
    float width = 0;
    int count = 0;
    for (auto& child : GetNode().Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        if (auto* rect = child->GetComponent<engine::ui::RectTransform>()) {
            width += rect->RectIn(area).Size().x;
            ++count;
        }
    }
    // Three children of width 40 with spacing 10 and padding 5 give 120 + 20 + 10 = 150; without
    // children only the padding remains.
    if (count > 1) width += m_spacing * static_cast<float>(count - 1);
    width += 2 * m_padding;
    const engine::Vec2 size = own->SizeDelta();
    // Runs every frame, so an unchanged width is not written again.
    if (size.x != width) own->SetSizeDelta({width, size.y});
}

} // namespace screens
