#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace screens {

// The press animation of a button: while pressed it shrinks a little and may
// show another picture. It sits beside the button and its image.
class ButtonAnimator : public engine::Component, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
public:
    engine::ui::SpritePtr m_pressedSprite;
    float m_touchDepth = 0.95f;
    float m_touchTime = 0.05f;

    const engine::ui::SpritePtr& NormalSprite() const { return normalSprite; }
    // Shown at once while not pressed.
    void SetNormalSprite(engine::ui::SpritePtr sprite);
    const engine::ui::SpritePtr& PressedSprite() const { return m_pressedSprite; }
    // Shown at once while pressed.
    void SetPressedSprite(engine::ui::SpritePtr sprite);
    bool IsPressed() const { return isPressed; }

    // Only while the button is interactable.
    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Image> image;
    engine::ui::SpritePtr normalSprite;
    engine::Ref<engine::ui::Button> button;
    bool isPressed = false;
};

} // namespace screens
