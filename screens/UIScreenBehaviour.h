#pragma once

#include "screens/MultiCanvasScreenBehaviour.h"

namespace screens {

// A fading screen whose content sits under one UI group on its own object
// (made when the object has none).
class UIScreenBehaviour : public MultiCanvasScreenBehaviour {
public:
    explicit UIScreenBehaviour(std::string id = {}, TransitionType push = TransitionType::Simultaneous,
                               TransitionType pop = TransitionType::Simultaneous)
        : MultiCanvasScreenBehaviour(std::move(id), {}, push, pop) {}

    engine::ui::UIGroup* CanvasGroup() const { return m_canvasGroups.empty() ? nullptr : m_canvasGroups.front().Get(); }

protected:
    void Awake() override;
};

} // namespace screens
