#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// A control that can be switched off: it reacts only while its own
// Interactable flag and every UI group above it allow interaction.
class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Own flag, the groups above, and the component active and enabled.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

} // namespace engine::ui
