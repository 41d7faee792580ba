/*
 * Clicks go through SetIsOn, which stores the new state before raising ValueChanged, so handlers
 * already see it.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    isOn_ = value;
    ValueChanged.Raise(value);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

} // namespace engine::ui
