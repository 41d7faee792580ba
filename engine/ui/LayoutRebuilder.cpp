/*
 * Rebuilds the enabled layout groups of a whole tree, children before parents. An outer group
 * moves its children but keeps their sizes, so rows already laid out inside them stay right.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Node.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
void RebuildTree(Node& node) {
    for (auto& child : node.Children()) RebuildTree(*child);
    for (auto* group : node.GetComponents<HorizontalLayoutGroup>()) {
        if (group->Enabled()) group->Rebuild();
    }
}
} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { RebuildTree(root.GetNode()); }

} // namespace engine::ui
