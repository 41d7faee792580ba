#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

namespace screens {

// Slides a toggle's knob to its side and tints its background. The scene binds
// SetState to the toggle's ValueChanged.
class ToggleAnimator : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> m_head;
    engine::Ref<engine::ui::Image> m_background;
    engine::Color m_offColor = engine::Color::Black();
    engine::Color m_onColor = engine::Color::White();
    float m_time = 0.15f;
    // Raised with the opposite of the new state (for content shown while off).
    engine::Event<bool> m_inverseEvent;

    void SetState(bool state);
};

} // namespace screens
