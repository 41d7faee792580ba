/*
 * Show and Hide set the touch switches, raise their events, start a fade and return; the end of
 * the fade runs the callback. The caller then settles the screen with EndShow or EndHide, which
 * write the final opacity and switches outright. Groups that no longer exist are skipped
 * throughout.
 */
#include "screens/MultiCanvasScreenBehaviour.h"

#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIGroup.h"

#include <algorithm>

namespace screens {

using engine::tween::Tweens;
using engine::ui::UIGroup;

MultiCanvasScreenBehaviour::MultiCanvasScreenBehaviour(std::string id, std::vector<engine::Ref<UIGroup>> groups, TransitionType push,
                                                       TransitionType pop)
    : ScreenBehaviour(std::move(id), push, pop), m_canvasGroups(std::move(groups)) {}

void MultiCanvasScreenBehaviour::Awake() {
    if (m_canvasGroups.empty()) throw engine::InvalidOperationError("Screen '" + m_id + "' has no UI group to fade");
    // The object is active from its creation, so without this its content would be visible and
    // touchable before the first show.
    SetAll(0, false, false);
    ScreenBehaviour::Awake();
}

void MultiCanvasScreenBehaviour::SetAll(float alpha, bool interactable, bool blocks) {
    for (auto& ref : m_canvasGroups) {
        if (auto* group = ref.Get()) {
            group->SetAlpha(alpha);
            group->SetInteractable(interactable);
            group->SetBlocksTouches(blocks);
        }
    }
}

// Leaves the opacity alone, so that a fade starts from what is on screen instead of jumping.
void MultiCanvasScreenBehaviour::SetSwitches(bool interactable, bool blocks) {
    for (auto& ref : m_canvasGroups) {
        if (auto* group = ref.Get()) {
            group->SetInteractable(interactable);
            group->SetBlocksTouches(blocks);
        }
    }
}

void MultiCanvasScreenBehaviour::FadeTo(float alpha, float duration, std::function<void()> callback) {
    // With no group left there is nothing to watch fade: the step is over at once.
    if (std::none_of(m_canvasGroups.begin(), m_canvasGroups.end(), [](const engine::Ref<UIGroup>& g) { return g.IsAlive(); })) {
        if (callback) callback();
        return;
    }
    auto getter = [this] {
        auto* first = m_canvasGroups.front().Get();
        return first ? first->Alpha() : 0.0f;
    };
    auto setter = [this](float a) {
        for (auto& ref : m_canvasGroups) {
            if (auto* group = ref.Get()) group->SetAlpha(a);
        }
    };
    // The getter and setter capture this, so the tween is linked to the screen and must not
    // outlive it.
    Tweens::To<float>(getter, setter, alpha, duration).SetLink(*this).SetTarget(this).OnComplete(std::move(callback));
}

void MultiCanvasScreenBehaviour::Show(RequestPtr request, std::function<void()> callback) {
    showing_ = true;
    Activate();
    SetSwitches(false, true);
    PreShow().Raise();
    // Goes out after PreShow and before the fade starts, so request handlers can fill the content
    // while it is still fading in; an empty request raises nothing.
    if (request) m_onRequest.Raise(request);
    FadeTo(1, m_showDuration, std::move(callback));
}

void MultiCanvasScreenBehaviour::Hide(std::function<void()> callback) {
    // The showing flag stays set here, so IsShown does not turn false just because a hide has
    // begun.
    SetSwitches(false, true);
    PreHide().Raise();
    FadeTo(0, m_hideDuration, std::move(callback));
}

void MultiCanvasScreenBehaviour::EndShow() {
    // The content becomes interactable before PostShow is raised, so its handlers find the screen
    // ready for input.
    SetAll(1, true, true);
    PostShow().Raise();
}

void MultiCanvasScreenBehaviour::EndHide() {
    showing_ = false;
    SetAll(0, false, false);
    Deactivate();
    // Raised last: a handler that shows the screen again at once would otherwise have its show
    // undone by the steps above.
    PostHide().Raise();
}

} // namespace screens
