/*
 * Connects the row of palette buttons to the coloring controller in both directions. A tap goes
 * from a button to the controller, while the controller's events set up the row, move the
 * highlight, lower the counts and hide the strip on a win. A button's position in the list is also
 * its palette index, and buttons whose number has nothing left are inactive and are skipped. The
 * width of the scrolled content follows the active buttons, so it is measured again when a level
 * starts and when a button vanishes.
 */
#include "coloring/PaletteUIController.h"

#include "coloring/ColoringController.h"
#include "coloring/PaletteButton.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "painting/PageData.h"

#include <algorithm>

namespace coloring {

void PaletteUIController::Awake() {
    // The callbacks hold a Ref instead of a bare this and do nothing when it no longer resolves.
    engine::Ref<PaletteUIController> self(this);
    for (auto* button : GetNode().GetComponentsInChildren<PaletteButton>(true)) {
        // The order found here decides which palette entry a button shows: OnLevelStarted gives
        // entry i to buttons[i].
        buttons.emplace_back(button);
        subscriptions += button->ColorPicked.Subscribe([self](int group) {
            if (auto* p = self.Get()) p->OnColorPicked(group);
        });
        // The row closes up behind a finished number: the content shrinks with it.
        subscriptions += button->Vanished.Subscribe([self] {
            if (auto* p = self.Get()) p->FitContent();
        });
    }
    if (auto* controller = m_controller.Get()) {
        subscriptions += controller->LevelStarted.Subscribe([self] {
            if (auto* p = self.Get()) p->OnLevelStarted();
        });
        subscriptions += controller->TintColored.Subscribe([self](int group) {
            if (auto* p = self.Get()) p->OnTintColored(group);
        });
        subscriptions += controller->ColorSelected.Subscribe([self](int group) {
            if (auto* p = self.Get()) p->OnColorSelected(group);
        });
        subscriptions += controller->WinStarted.Subscribe([self] {
            if (auto* p = self.Get()) p->HideAnimated(0.5f);
        });
    }
}

// Sets up the row for the current page. The order matters: the strip is shown, the buttons are
// filled or hidden, the content is measured from the active ones, and only then is the first of
// them scrolled into place.
void PaletteUIController::OnLevelStarted() {
    auto* controller = m_controller.Get();
    if (!controller || !controller->Page()) return;
    ShowInstant();
    const auto& palette = controller->Page()->Palette();
    const std::size_t n = std::min(buttons.size(), palette.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* button = buttons[i].Get();
        if (!button) continue;
        const int group = static_cast<int>(i);
        // Buttons beyond the palette count as having nothing left, so they are hidden like
        // finished numbers, and palette[i] below is read only for a valid i.
        const int left = i < n ? controller->BlobsLeft(group) : 0;
        if (left <= 0) {
            button->GetNode().SetActive(false);
            continue;
        }
        button->SetColor(group, palette[i].RepresentingColor(), group, static_cast<int>(palette[i].Blobs().size()), left);
        // SetSelected ignores a button with no regions left, so it has to come after SetColor has
        // stored the count.
        button->SetSelected(group == controller->SelectedGroup());
    }
    FitContent();
    for (auto& ref : buttons) {
        if (auto* button = ref.Get(); button && button->GetNode().ActiveSelf()) {
            if (auto* rect = button->GetNode().GetComponent<engine::ui::RectTransform>()) SnapTo(*rect);
            break;
        }
    }
}

// Adds up the widths of the active buttons, the gaps between them and the row's padding. Five
// buttons of 100 with a spacing of 10 and a padding of 20 on each side give 500 + 40 + 40 = 580.
// Scrolling is switched on only if that is wider than the viewport; the height stays as it was.
void PaletteUIController::FitContent() {
    auto* viewport = m_scrollRect.Get();
    auto* content = m_contentPanel.Get();
    if (!viewport || !content) return;
    float width = 0;
    int count = 0;
    for (auto& ref : buttons) {
        auto* button = ref.Get();
        if (!button || !button->GetNode().ActiveSelf()) continue;
        if (auto* rect = button->GetNode().GetComponent<engine::ui::RectTransform>()) {
            width += rect->SizeDelta().x;
            ++count;
        }
    }
    if (auto* row = content->GetNode().GetComponent<engine::ui::HorizontalLayoutGroup>()) {
        if (count > 1) width += row->Spacing() * static_cast<float>(count - 1);
        width += row->GetPadding().left + row->GetPadding().right;
    }
    content->SetSizeDelta({width, content->SizeDelta().y});
    if (auto* scroll = viewport->GetNode().GetComponent<engine::ui::ScrollView>()) {
        // A row that fits in the strip stays where it is.
        scroll->SetHorizontal(width > viewport->Size().x);
        // A row grown shorter still covers the strip.
        if (scroll->Horizontal()) scroll->SetNormalizedPosition(scroll->NormalizedPosition());
    }
}

// Passes the tap on without touching the highlight, which moves in OnColorSelected once the
// controller reports the selection. Tapping the number already selected does nothing.
void PaletteUIController::OnColorPicked(int group) {
    auto* controller = m_controller.Get();
    if (controller && group != controller->SelectedGroup()) controller->SelectColor(group);
}

void PaletteUIController::OnColorSelected(int group) {
    for (auto& ref : buttons) {
        if (auto* button = ref.Get(); button && button->GetNode().ActiveSelf()) button->SetSelected(button->Color() == group);
    }
}

void PaletteUIController::OnTintColored(int group) {
    for (auto& ref : buttons) {
        if (auto* button = ref.Get(); button && button->GetNode().ActiveSelf() && button->Color() == group) {
            button->Decrement();
            return;
        }
    }
}

// Scrolls the content horizontally so that the target stands near the left of the strip; y is
// kept. With the content at -50, the target at 250, a button width of 100 and a margin of 40, x
// becomes -50 - 250 + 50 + 40 = -210.
void PaletteUIController::SnapTo(engine::ui::RectTransform& target) {
    auto* viewport = m_scrollRect.Get();
    auto* content = m_contentPanel.Get();
    if (!viewport || !content) return;
    // Buttons may have just been switched on or off, so the row is laid out now; otherwise the
    // positions read below could still be those of the old layout.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    const auto contentPosition = viewport->WorldToLocal(content->WorldPosition());
    const auto targetPosition = viewport->WorldToLocal(target.WorldPosition());
    auto anchored = content->AnchoredPosition();
    // The target's centre goes to the content's place, then half a button and a margin in, so it shows whole.
    anchored.x = contentPosition.x - targetPosition.x + target.Size().x * 0.5f + m_snapMargin;
    content->SetAnchoredPosition(anchored);
}

// Slides the strip away by moving its pivot from y 0 to y 1, which shifts the rectangle by its own
// height without changing its anchored position.
void PaletteUIController::HideAnimated(float time) {
    if (auto* viewport = m_scrollRect.Get()) {
        engine::Ref<engine::ui::RectTransform> ref(viewport);
        engine::tween::Tweens::To<engine::Vec2>([ref] { return ref ? ref->Pivot() : engine::Vec2{0.5f, 1}; },
                                                [ref](engine::Vec2 p) {
                                                    if (auto* r = ref.Get()) r->SetPivot(p);
                                                },
                                                {0.5f, 1}, time)
            .SetLink(ref)
            .SetTarget(viewport);
    }
}

void PaletteUIController::ShowInstant() {
    if (auto* viewport = m_scrollRect.Get()) {
        // Finds the tween of HideAnimated by the target set there. If it kept running, it would
        // move the pivot back to the hidden place.
        engine::tween::Tweens::Kill(viewport);
        viewport->SetPivot({0.5f, 0});
    }
}

} // namespace coloring
