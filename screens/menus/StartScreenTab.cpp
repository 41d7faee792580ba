/*
 * Lets one tab serve any destination: SetState swaps the model and the look, while the click
 * subscription made on waking stays the same.
 */
#include "screens/menus/StartScreenTab.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/ButtonAnimator.h"

namespace menus {

void StartScreenTab::Awake() {
    if (auto* button = m_button.Get()) clicked = button->Clicked.Subscribe([this] { OnClicked(); });
}

void StartScreenTab::OnClicked() {
    // Reads the model at click time, so the latest SetState decides the action. A tab without a
    // callback ignores clicks.
    if (model.Callback) model.Callback();
}

void StartScreenTab::SetState(TabModel newModel, TabStyle newStyle) {
    model = std::move(newModel);
    style = std::move(newStyle);
    if (auto* animator = m_buttonAnimator.Get()) {
        animator->SetNormalSprite(style.NormalBackground());
        animator->SetPressedSprite(style.PressedBackground());
    }
    if (auto* icon = m_icon.Get()) icon->SetSprite(style.Icon());
    if (auto* label = m_label.Get()) label->SetText(style.Label());
}

void StartScreenTab::Show() { GetNode().SetActive(true); }

void StartScreenTab::Hide() { GetNode().SetActive(false); }

} // namespace menus
