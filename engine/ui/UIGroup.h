#pragma once

#include "engine/core/Component.h"

namespace engine {
class Node;
}

namespace engine::ui {

// Settings shared by everything below a node: opacity (multiplied down the
// tree), whether controls react (Interactable) and whether the elements can be
// hit by touches at all (BlocksTouches). A group with IgnoreParentGroups starts
// afresh, ignoring the groups above it.
class UIGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksTouches() const { return blocksTouches_; }
    void SetBlocksTouches(bool value) { blocksTouches_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // The combined effect of the enabled groups on a node and its ancestors.
    static float EffectiveAlpha(const Node& node);
    static bool AllowsInteraction(const Node& node);
    static bool AllowsTouches(const Node& node);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksTouches_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine::ui
