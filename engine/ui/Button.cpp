/*
 * Turns pointer events into button events, keeping the pressed state so that Released is raised
 * only after an accepted press.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Clicked.Raise();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Pressed.Raise();
}

void Button::OnPointerUp(const PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    Released.Raise();
}

} // namespace engine::ui
