/*
 * Updates the stack first and then hands the leaving and entering screens to Transitions::Run, so
 * the stack already holds the new order while a transition runs. The entering screen chooses the
 * transition for a push or replace, the leaving one for a pop. A destroyed screen keeps its place
 * on the stack until it is popped or replaced, but counts as no screen.
 */
#include "screens/ScreenManager.h"

#include "engine/core/Errors.h"
#include "screens/Transitions.h"

#include <algorithm>

namespace screens {

engine::Ref<IScreen> ScreenManager::GetScreen(const std::string& id) const {
    auto it = registeredScreens.find(id);
    if (it == registeredScreens.end() || !it->second) return {};
    return it->second;
}

engine::Ref<IScreen> ScreenManager::Require(const std::string& id) const {
    auto screen = GetScreen(id);
    if (!screen) throw engine::KeyNotFoundError(id);
    return screen;
}

void ScreenManager::RegisterScreen(IScreen& screen) {
    const std::string& id = screen.ID();
    auto it = registeredScreens.find(id);
    // An entry whose screen has been destroyed is no duplicate; the new screen overwrites it.
    if (it != registeredScreens.end() && it->second) throw engine::DuplicateKeyError(id);
    registeredScreens[id] = engine::Ref<IScreen>(&screen);
}

void ScreenManager::UnregisterScreen(IScreen& screen) {
    auto it = registeredScreens.find(screen.ID());
    // A refused duplicate must not take the registered screen's entry with it.
    if (it != registeredScreens.end() && it->second.RawUnchecked() == &screen) registeredScreens.erase(it);
}

void ScreenManager::Push(const std::string& id, RequestPtr request, Callback callback) {
    // Looked up before the stack is touched, so an unknown ID throws and leaves the stack as it
    // was.
    auto to = Require(id);
    // Read before push_back, after which back() would be the new screen itself.
    engine::Ref<IScreen> from = screenStack.empty() ? engine::Ref<IScreen>() : screenStack.back();
    screenStack.push_back(to);
    if (from) Transitions::Run(to->PushTransition(), from, to, std::move(request), std::move(callback));
    else Transitions::Run(TransitionType::OnlyShow, {}, to, std::move(request), std::move(callback));
}

void ScreenManager::Pop(Callback callback) {
    if (screenStack.empty()) return;
    auto from = screenStack.back();
    screenStack.pop_back();
    engine::Ref<IScreen> to = screenStack.empty() ? engine::Ref<IScreen>() : screenStack.back();
    // With [A, B] the pop hides B and reveals A. With only [A], or when the revealed screen has
    // been destroyed, nothing is left to show and the top is merely hidden.
    if (!to) {
        Transitions::Run(TransitionType::OnlyHide, from, {}, nullptr, std::move(callback));
        return;
    }
    // A leaving screen that is already gone cannot choose; the revealed one is shown.
    const TransitionType type = from ? from->PopTransition() : TransitionType::Simultaneous;
    Transitions::Run(type, from, to, nullptr, std::move(callback));
}

void ScreenManager::Pop(const std::string& screenID, Callback callback) {
    auto screen = Require(screenID);
    if (screen->IsShown()) {
        // Pops the top, whichever screen that is, then calls itself again from the transition's
        // callback until the named screen is no longer shown. The caller's callback runs once, at
        // the end.
        Pop(engine::BindTo(lifetime, [this, screenID, callback] {
            // The screen may be destroyed during the transition; Require would then throw, so that
            // case ends the loop here.
            if (HasScreen(screenID)) Pop(screenID, callback);
            else if (callback) callback();
        }));
    } else if (callback) {
        callback();
    }
}

void ScreenManager::Replace(const std::string& screenID, RequestPtr request, Callback callback) {
    auto to = Require(screenID);
    engine::Ref<IScreen> from;
    if (!screenStack.empty()) {
        from = screenStack.back();
        screenStack.pop_back();
    }
    // The depth stays the same: replacing with C turns [A, B] into [A, C]. An empty stack grows to
    // [C].
    screenStack.push_back(to);
    if (from) Transitions::Run(to->PushTransition(), from, to, std::move(request), std::move(callback));
    else Transitions::Run(TransitionType::OnlyShow, {}, to, std::move(request), std::move(callback));
}

std::string ScreenManager::GetTopScreen() const {
    if (screenStack.empty()) return {};
    // A destroyed screen on top yields an empty ID even though StackDepth is not zero.
    auto* top = screenStack.back().Get();
    return top ? top->ID() : std::string();
}

bool ScreenManager::HasStacked(const std::string& screenID) const {
    auto screen = GetScreen(screenID);
    if (!screen) return false;
    return std::find(screenStack.begin(), screenStack.end(), screen) != screenStack.end();
}

} // namespace screens
