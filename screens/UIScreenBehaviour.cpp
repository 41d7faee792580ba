#include "screens/UIScreenBehaviour.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIGroup.h"

namespace screens {

using engine::tween::Tweens;
using engine::ui::UIGroup;

namespace {
void SetGroup(UIGroup& group, float alpha, bool interactable, bool blocks) {
    group.SetAlpha(alpha);
    group.SetInteractable(interactable);
    group.SetBlocksTouches(blocks);
}
} // namespace

void UIScreenBehaviour::Awake() {
    auto* group = GetNode().GetComponent<UIGroup>();
    if (!group) group = &GetNode().AddComponent<UIGroup>();
    canvasGroup = engine::Ref<UIGroup>(group);
    SetGroup(*group, 0, false, false);
    ScreenBehaviour::Awake();
}

void UIScreenBehaviour::Show(RequestPtr request, std::function<void()> callback) {
    showing_ = true;
    Activate();
    auto* group = canvasGroup.Get();
    if (group) {
        group->SetInteractable(false);
        group->SetBlocksTouches(true);
    }
    PreShow().Raise();
    if (request) m_onRequest.Raise(request);
    if (!group) {
        if (callback) callback();
        return;
    }
    Tweens::Fade(*group, 1, m_showDuration).OnComplete(std::move(callback));
}

void UIScreenBehaviour::Hide(std::function<void()> callback) {
    auto* group = canvasGroup.Get();
    if (group) {
        group->SetInteractable(false);
        group->SetBlocksTouches(true);
    }
    PreHide().Raise();
    if (!group) {
        if (callback) callback();
        return;
    }
    Tweens::Fade(*group, 0, m_hideDuration).OnComplete(std::move(callback));
}

void UIScreenBehaviour::EndShow() {
    if (auto* group = canvasGroup.Get()) SetGroup(*group, 1, true, true);
    PostShow().Raise();
}

void UIScreenBehaviour::EndHide() {
    showing_ = false;
    if (auto* group = canvasGroup.Get()) SetGroup(*group, 0, false, false);
    Deactivate();
    PostHide().Raise();
}

} // namespace screens
