/*
 * Keeps one palette button in step with the regions left for its number. SetColor resets the
 * counts, fill, size and text for a page, and Decrement then lowers the count and tweens the fill.
 * When a fill tween ends with nothing left, a second tween shrinks the button, then its node goes
 * inactive and Vanished is raised. Both steps look at tintCount again before acting.
 */
#include "coloring/PaletteButton.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace coloring {

void PaletteButton::Awake() {
    engine::Ref<PaletteButton> self(this);
    if (auto* button = m_button.Get()) {
        clicked = button->Clicked.Subscribe([self] {
            if (auto* b = self.Get()) b->ColorPicked.Raise(b->currentColor);
        });
    }
}

void PaletteButton::SetColor(int group, engine::Color color, int index, int count, int left) {
    currentColor = group;
    tintCount = left;
    tintTotal = count;
    // Tweens left from the previous use of the button would go on changing the size and fill set
    // below.
    scaleTween.Kill();
    fillTween.Kill();
    if (auto* image = m_colorImage.Get()) image->SetColor(color);
    if (auto* progress = m_progress.Get()) progress->SetFillAmount(count > 0 ? static_cast<float>(left) / static_cast<float>(count) : 0.0f);
    GetNode().SetActive(true);
    GetNode().transform.localScale = {1, 1, 1};
    if (auto* counter = m_counter.Get()) {
        counter->SetText(std::to_string(index + 1));
        // With the default threshold of 0.2, pure blue (luma 0.114) gets a white number and pure
        // red (0.299) a black one. The label keeps its own alpha.
        const auto ink = Luma(color) < m_textOnBlackFactor ? engine::Color::White() : engine::Color(0, 0, 0, 1);
        counter->SetColor({ink.r, ink.g, ink.b, counter->GetColor().a});
    }
}

void PaletteButton::SetSelected(bool isSelected) {
    using engine::tween::Tweens;
    // A finished number's button is on its way out (its fill empties, then it shrinks away and
    // goes inactive): a number selected meanwhile must not stop that.
    if (tintCount <= 0) return;
    if (auto* animator = m_buttonAnimator.Get()) animator->SetEnabled(!isSelected);
    scaleTween.Kill();
    scaleTween = Tweens::Scale(GetNode(), isSelected ? m_selectedSize : 1.0f, m_updateTime);
    if (auto* progress = m_progress.Get()) {
        fadeTween.Kill();
        fadeTween = Tweens::Fade(*progress, isSelected ? 0.2f : 0.0f, m_updateTime);
    }
}

void PaletteButton::Decrement() {
    using engine::tween::Tweens;
    tintCount -= 1;
    auto* progress = m_progress.Get();
    if (!progress) return;
    fillTween.Kill();
    engine::Ref<PaletteButton> self(this);
    // With 10 regions in total and 4 left before the call, the fill goes from 0.4 towards 0.3.
    fillTween = Tweens::Fill(*progress, tintTotal > 0 ? static_cast<float>(tintCount) / static_cast<float>(tintTotal) : 0.0f, m_updateTime)
                    .OnComplete([self] {
                        auto* b = self.Get();
                        if (!b || b->tintCount > 0) return;
                        b->scaleTween.Kill();
                        b->scaleTween = Tweens::Scale(b->GetNode(), 0.0f, b->m_updateTime).OnComplete([self] {
                            if (auto* button = self.Get(); button && button->tintCount <= 0) {
                                // The node goes inactive before the event, since the palette
                                // measures its row from the active buttons when it hears Vanished.
                                button->GetNode().SetActive(false);
                                button->Vanished.Raise();
                            }
                        });
                    });
}

} // namespace coloring
