#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// An on/off switch: a click while interactable flips it. ValueChanged is raised
// with the new state whenever the state changes through a click or SetIsOn.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    Event<bool> ValueChanged;

    void OnPointerClick(const PointerEventData& data) override;

private:
    bool isOn_ = false;
};

} // namespace engine::ui
