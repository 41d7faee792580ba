#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
class RectTransform;
}

namespace coloring {

class ColoringController;

// Taps on the coloring picture, handed to the controller in normalized page
// coordinates. The picture's rectangle follows the camera, so the mapping does too.
class CanvasInput : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    engine::Ref<ColoringController> m_controller;

    void OnPointerClick(const engine::ui::PointerEventData& data) override;
    // The normalized page point under a screen point.
    engine::Vec2 ToPage(engine::Vec2 screenPoint) const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::RectTransform> rectTransform;
};

} // namespace coloring
