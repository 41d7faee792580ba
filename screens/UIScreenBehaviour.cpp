/*
 * Fills the inherited group list with the object's own UI group before the base Awake runs, adding
 * a group when there is none.
 */
#include "screens/UIScreenBehaviour.h"

#include "engine/core/Node.h"
#include "engine/ui/UIGroup.h"

namespace screens {

void UIScreenBehaviour::Awake() {
    auto* group = GetNode().GetComponent<engine::ui::UIGroup>();
    if (!group) group = &GetNode().AddComponent<engine::ui::UIGroup>();
    m_canvasGroups = {engine::Ref<engine::ui::UIGroup>(group)};
    MultiCanvasScreenBehaviour::Awake();
}

} // namespace screens
