#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "screens/IScreen.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace screens {

// The registry of screens by ID and the stack of shown screens. There is one
// per game: the game owns it and binds it in its container, so a screen
// receives it when it is injected (ScreenBehaviour registers itself with it
// as it wakes) and every other component resolves it from the container.
// Screens are held weakly: one that is destroyed reads as absent, in the
// registry and on the stack alike.
class ScreenManager : public std::enable_shared_from_this<ScreenManager> {
public:
    using Callback = std::function<void()>;

    ScreenManager() = default;
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;

    // Empty when no live screen is registered under `id`.
    engine::Ref<IScreen> GetScreen(const std::string& id) const;
    // A second screen under a registered ID is refused with a duplicate-key
    // error; the first stays registered.
    void RegisterScreen(IScreen& screen);
    // Removes the screen's entry when it is this screen; the stack is left alone.
    void UnregisterScreen(IScreen& screen);
    bool HasScreen(const std::string& id) const { return static_cast<bool>(GetScreen(id)); }

    // Push, Replace and Pop(screenID) need a registered ID (missing-key error otherwise).
    void Push(const std::string& id, RequestPtr request, Callback callback);
    void Push(const std::string& id, Callback callback = {}) { Push(id, nullptr, std::move(callback)); }
    // Nothing happens on an empty stack, and the callback is not called.
    void Pop(Callback callback = {});
    // Pops one screen at a time, each after the previous transition, until the named screen is hidden.
    void Pop(const std::string& screenID, Callback callback);
    void Replace(const std::string& screenID, RequestPtr request, Callback callback);
    // The top screen's ID, or empty.
    std::string GetTopScreen() const;
    bool HasStacked(const std::string& screenID) const;
    std::size_t StackDepth() const { return screenStack.size(); }

private:
    engine::Ref<IScreen> Require(const std::string& id) const;

    std::map<std::string, engine::Ref<IScreen>> registeredScreens;
    std::vector<engine::Ref<IScreen>> screenStack;
    // Transitions call back on later frames; the game may be gone by then.
    engine::Lifetime lifetime;
};

} // namespace screens
