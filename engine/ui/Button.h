#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Raises Clicked when it is clicked while interactable. Put it on a node with a
// graphic (or above one) so touches can reach it.
class Button : public Selectable, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    Event<> Clicked;
    // Raised on press and release while interactable (for press animations).
    Event<> Pressed;
    Event<> Released;

    bool IsPressed() const { return pressed_; }

    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    bool pressed_ = false;
};

} // namespace engine::ui
