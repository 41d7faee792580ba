#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

namespace coloring {

// One number of the palette: its colour, its number and a fill that shrinks as
// its regions are painted. The selected one is enlarged; a finished one
// shrinks away. Tapping it raises ColorPicked with its palette index.
class PaletteButton : public engine::Component {
public:
    engine::Event<int> ColorPicked;
    // The finished button has shrunk away and is inactive now.
    engine::Event<> Vanished;

    engine::Ref<engine::ui::Button> m_button;
    // The idle animation, running only while the button is not selected.
    engine::Ref<engine::Component> m_buttonAnimator;
    engine::Ref<engine::ui::Image> m_colorImage;
    engine::Ref<engine::ui::Image> m_progress;
    engine::Ref<engine::ui::Label> m_counter;
    float m_updateTime = 0.25f;
    float m_selectedSize = 1.3f;
    float m_textOnBlackFactor = 0.2f;

    void SetColor(int group, engine::Color color, int index, int count, int left);
    // Grows the selected button and switches its idle animation off; a finished one ignores it.
    void SetSelected(bool isSelected);
    void Decrement();
    int Color() const { return currentColor; }
    int TintCount() const { return tintCount; }

    static float Luma(engine::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

protected:
    void Awake() override;

private:
    int currentColor = -1;
    int tintCount = 0;
    int tintTotal = 0;
    engine::tween::Tween scaleTween;
    engine::tween::Tween fadeTween;
    engine::tween::Tween fillTween;
    engine::Subscription clicked;
};

} // namespace coloring
