/*
 * Declares a tab whose action and look are supplied from outside, so the start screen can reassign
 * it on each show.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "screens/menus/TabModel.h"
#include "screens/menus/TabStyle.h"

namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui
namespace screens {
class ButtonAnimator;
}

namespace menus {

// One of the start screen's two tabs (level select or album).
class StartScreenTab : public engine::Component {
public:
    // Must be set before the component wakes, as Awake subscribes to it once; the references below
    // are checked at each SetState.
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<screens::ButtonAnimator> m_buttonAnimator;
    engine::Ref<engine::ui::Image> m_icon;
    engine::Ref<engine::ui::Label> m_label;

    void SetState(TabModel newModel, TabStyle newStyle);
    void Show();
    void Hide();
    const TabStyle& Style() const { return style; }

protected:
    void Awake() override;

private:
    void OnClicked();

    TabStyle style;
    TabModel model;
    engine::Subscription clicked;
};

} // namespace menus
