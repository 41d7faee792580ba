/*
 * Accepts touches inside the node's rectangle; a node without a RectTransform lets every point
 * through.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Mask::IsTouchValid(Vec2 screenPoint) const {
    auto* rect = GetNode().GetComponent<RectTransform>();
    return !rect || rect->ContainsScreenPoint(screenPoint);
}

} // namespace engine::ui
