/*
 * Turns a new on or off state into tweens of the knob's anchors and the background's tint, then
 * passes on the inverted state without waiting for them.
 */
#include "screens/ToggleAnimator.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace screens {

using engine::tween::Tweens;

void ToggleAnimator::SetState(bool state) {
    const engine::Vec2 anchor{state ? 1.0f : 0.0f, 0.5f};
    if (auto* head = m_head.Get()) {
        // Both anchors get the same target, so they end on one point: x 1 when on, 0 when off.
        Tweens::AnchorMax(*head, anchor, m_time);
        Tweens::AnchorMin(*head, anchor, m_time);
    }
    if (auto* background = m_background.Get()) Tweens::Tint(*background, state ? m_onColor : m_offColor, m_time);
    m_inverseEvent.Raise(!state);
}

} // namespace screens
