#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "screens/ScreenBehaviour.h"

namespace engine::ui {
class UIGroup;
}

namespace screens {

// A screen whose content sits under one UI group on its own object, faded in
// and out. Hidden: inactive, transparent. Showing: active, blocking touches but
// not interactable while the opacity rises. Shown (after EndShow):
// interactable. Hiding: not interactable, still blocking, opacity falling.
// Its object stays active until then so that it registers when its scene loads.
class UIScreenBehaviour : public ScreenBehaviour {
public:
    using ScreenBehaviour::ScreenBehaviour;

    float m_showDuration = 0.3f;
    float m_hideDuration = 0.3f;

    engine::ui::UIGroup* CanvasGroup() const { return canvasGroup.Get(); }

    // From the start of a show until the end of the hide; not before the first
    // show, although the object is active from its creation.
    bool IsShown() const override { return showing_ && ScreenBehaviour::IsShown(); }
    void Show(RequestPtr request, std::function<void()> callback) override;
    void EndShow() override;
    void Hide(std::function<void()> callback) override;
    void EndHide() override;

protected:
    void Awake() override;

private:
    bool showing_ = false;
    engine::Ref<engine::ui::UIGroup> canvasGroup;
};

} // namespace screens
