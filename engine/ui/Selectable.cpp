/*
 * Works out the answer on each call, walking the groups only when the control's own state allows
 * it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/UIGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && UIGroup::AllowsInteraction(GetNode());
}

} // namespace engine::ui
