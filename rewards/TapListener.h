#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace rewards {

// Raises ScreenTapped on every press on its (full-screen) picture.
class TapListener : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    engine::Event<> ScreenTapped;
    void OnPointerDown(const engine::ui::PointerEventData&) override { ScreenTapped.Raise(); }
};

} // namespace rewards
