/*
 * Shows and hides a screen by switching its node and component on and off, raising events around
 * the switch. Inject must run before Awake, which registers the screen with the manager resolved
 * there. Show and Hide finish within the call, while the closing events wait for separate calls to
 * EndShow and EndHide.
 */
#include "screens/ScreenBehaviour.h"

#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "screens/ScreenManager.h"

namespace screens {

ScreenBehaviour::ScreenBehaviour(std::string id, TransitionType push, TransitionType pop)
    : m_id(std::move(id)), m_pushTransition(push), m_popTransition(pop) {}

void ScreenBehaviour::Inject(const engine::Container& container) { screens_ = container.TryResolve<ScreenManager>(); }

ScreenManager& ScreenBehaviour::Screens() const {
    if (!screens_) throw engine::InvalidOperationError("Screen " + m_id + " has no screen manager: bind one in the container");
    return *screens_;
}

void ScreenBehaviour::Awake() {
    Screens().RegisterScreen(*this);
    // Set only once registration has succeeded: a refused duplicate throws above, and OnDestroy
    // then skips unregistering.
    registered_ = true;
}

void ScreenBehaviour::OnDestroy() {
    if (registered_ && screens_) screens_->UnregisterScreen(*this);
    registered_ = false;
}

bool ScreenBehaviour::IsShown() const { return IsActiveAndEnabled(); }

void ScreenBehaviour::Activate() {
    GetNode().SetActive(true);
    SetEnabled(true);
}

void ScreenBehaviour::Deactivate() {
    GetNode().SetActive(false);
    SetEnabled(false);
}

void ScreenBehaviour::Show(RequestPtr request, std::function<void()> callback) {
    PreShow().Raise();
    Activate();
    // Raised after Activate, so handlers find the screen already switched on.
    if (request) m_onRequest.Raise(request);
    if (callback) callback();
}

void ScreenBehaviour::EndShow() { PostShow().Raise(); }

void ScreenBehaviour::Hide(std::function<void()> callback) {
    PreHide().Raise();
    Deactivate();
    if (callback) callback();
}

void ScreenBehaviour::EndHide() { PostHide().Raise(); }

} // namespace screens
