/*
 * Mirrors a view model onto a text node: each of the model's three events leads to one update
 * method, which reads the current values back from the model. Awake only subscribes and makes the
 * text transparent, so what is drawn follows from later changes.
 */
#include "coloring/Label.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace coloring {

void Label::Awake() {
    rectTransform = engine::Ref<engine::ui::RectTransform>(GetNode().GetComponent<engine::ui::RectTransform>());
    engine::Ref<Label> self(this);
    subscriptions += viewModel->ContentChanged.Subscribe([self] {
        if (auto* l = self.Get()) l->UpdateContent();
    });
    subscriptions += viewModel->VisibilityChanged.Subscribe([self] {
        if (auto* l = self.Get()) l->UpdateVisibility();
    });
    subscriptions += viewModel->PointChanged.Subscribe([self] {
        if (auto* l = self.Get()) l->UpdatePoint();
    });
    if (auto* text = m_text.Get()) text->SetAlpha(0);
}

void Label::UpdateContent() {
    if (auto* text = m_text.Get()) text->SetText(viewModel->Text());
}

// Handles both flags: an inactive label is switched off without a fade, and an active one fades
// towards its visible state.
void Label::UpdateVisibility() {
    GetNode().SetActive(viewModel->Active());
    if (!viewModel->Active()) return;
    if (auto* text = m_text.Get()) {
        // Ends the earlier fade so that two tweens never drive the same alpha.
        fade.Kill();
        fade = engine::tween::Tweens::Fade(*text, viewModel->Visible() ? 1.0f : 0.0f, m_updateDuration);
    }
}

void Label::UpdatePoint() {
    auto* rect = rectTransform.Get();
    if (!rect) return;
    // Both anchors sit on one point, so the size delta is the square's full size.
    rect->SetAnchors(viewModel->Position(), viewModel->Position());
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({viewModel->Size(), viewModel->Size()});
    rect->SetLocalScale({viewModel->Scale(), viewModel->Scale(), 1});
    if (auto* text = m_text.Get()) text->SetFontSize(viewModel->Size() * m_fontFactor);
}

void Label::Hide() {
    viewModel->SetActive(false);
}

} // namespace coloring
