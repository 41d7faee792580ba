#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace screens {

// Reports when its object is pressed and released (a button held down).
class HoldButton : public engine::Component, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
public:
    engine::Event<> m_pressed;
    engine::Event<> m_released;

    void OnPointerDown(const engine::ui::PointerEventData&) override { m_pressed.Raise(); }
    void OnPointerUp(const engine::ui::PointerEventData&) override { m_released.Raise(); }
};

} // namespace screens
