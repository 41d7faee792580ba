/*
 * Pointer events drive one flag that decides which of two pictures is drawn: a press sets it and
 * scales the node down, a release clears it and scales back to 1. Awake caches the image and
 * button of the same node, and the setters repaint only when the sprite they replace is the one on
 * show.
 */
#include "screens/ButtonAnimator.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace screens {

using engine::tween::Tweens;

void ButtonAnimator::Awake() {
    image = engine::Ref<engine::ui::Image>(GetNode().GetComponent<engine::ui::Image>());
    button = engine::Ref<engine::ui::Button>(GetNode().GetComponent<engine::ui::Button>());
    // A sprite assigned before waking wins; otherwise the picture the image already has becomes
    // the one restored on release.
    if (!normalSprite) {
        if (auto* picture = image.Get()) normalSprite = picture->GetSprite();
    }
}

void ButtonAnimator::SetNormalSprite(engine::ui::SpritePtr sprite) {
    normalSprite = std::move(sprite);
    if (auto* picture = image.Get(); picture && !isPressed) picture->SetSprite(normalSprite);
}

void ButtonAnimator::SetPressedSprite(engine::ui::SpritePtr sprite) {
    m_pressedSprite = std::move(sprite);
    if (auto* picture = image.Get(); picture && isPressed) picture->SetSprite(m_pressedSprite);
}

void ButtonAnimator::OnPointerDown(const engine::ui::PointerEventData&) {
    // Without a button there is nothing that could switch the animation off.
    if (auto* control = button.Get(); control && !control->IsInteractable()) return;
    isPressed = true;
    if (auto* picture = image.Get(); picture && m_pressedSprite) picture->SetSprite(m_pressedSprite);
    Tweens::Scale(GetNode(), m_touchDepth, m_touchTime);
}

// Does not ask whether the button is interactable: one disabled in mid-press must still get its
// picture and full size back.
void ButtonAnimator::OnPointerUp(const engine::ui::PointerEventData&) {
    isPressed = false;
    if (auto* picture = image.Get()) picture->SetSprite(normalSprite);
    Tweens::Scale(GetNode(), 1.0f, m_touchTime);
}

} // namespace screens
