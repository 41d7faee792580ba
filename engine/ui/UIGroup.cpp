/*
 * Combines group settings by walking from a node up to the root on every query, storing nothing.
 * The three queries share ForEachGroup and differ only in what they accumulate; with no enabled
 * group they give 1 or true.
 */
#include "engine/ui/UIGroup.h"

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine::ui {

void UIGroup::SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

namespace {
// Visits the enabled groups from the node upwards until one ignores its parents.
template <class F>
void ForEachGroup(const Node& node, F&& visit) {
    for (const Node* n = &node; n; n = n->Parent()) {
        bool stop = false;
        n->ForEachComponent<UIGroup>([&](const UIGroup& group) {
            if (!group.Enabled()) return;
            visit(group);
            // Only ends the walk after this node, so other groups on the same node still count. A
            // disabled group returns earlier and cannot stop it.
            if (group.IgnoreParentGroups()) stop = true;
        });
        if (stop) return;
    }
}
} // namespace

float UIGroup::EffectiveAlpha(const Node& node) {
    float alpha = 1;
    // Two nested groups at 0.5 give 0.25.
    ForEachGroup(node, [&](const UIGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool UIGroup::AllowsInteraction(const Node& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const UIGroup& g) { allowed = allowed && g.Interactable(); });
    return allowed;
}

bool UIGroup::AllowsTouches(const Node& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const UIGroup& g) { allowed = allowed && g.BlocksTouches(); });
    return allowed;
}

} // namespace engine::ui
