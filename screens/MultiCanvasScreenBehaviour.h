#pragma once

#include "engine/core/Object.h"
#include "screens/ScreenBehaviour.h"

#include <vector>

namespace engine::ui {
class UIGroup;
}

namespace screens {

// A screen whose content fades in and out under UI groups, which fade as one:
// the opacity is read from the first group and written to all of them.
// Hidden: inactive, transparent. Showing: active, blocking touches but not
// interactable while the opacity rises. Shown (after EndShow): interactable.
// Hiding: not interactable, still blocking, opacity falling. Its object stays
// active until then so that it registers when its scene loads.
class MultiCanvasScreenBehaviour : public ScreenBehaviour {
public:
    MultiCanvasScreenBehaviour(std::string id, std::vector<engine::Ref<engine::ui::UIGroup>> groups,
                               TransitionType push = TransitionType::Simultaneous, TransitionType pop = TransitionType::Simultaneous);

    float m_showDuration = 0.3f;
    float m_hideDuration = 0.3f;
    // At least one.
    std::vector<engine::Ref<engine::ui::UIGroup>> m_canvasGroups;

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
    void SetAll(float alpha, bool interactable, bool blocks);
    void SetSwitches(bool interactable, bool blocks);
    void FadeTo(float alpha, float duration, std::function<void()> callback);
};

} // namespace screens
