#pragma once

#include "screens/ScreenManagerImpl.h"

#include <memory>

namespace screens {

// The one screen manager of the game, reached from anywhere.
class ScreenManager {
public:
    using Callback = ScreenManagerImpl::Callback;

    static ScreenManagerImpl& Impl();

    static engine::Ref<IScreen> GetScreen(const std::string& id) { return Impl().GetScreen(id); }
    static void RegisterScreen(IScreen& screen) { Impl().RegisterScreen(screen); }
    static void UnregisterScreen(IScreen& screen) { Impl().UnregisterScreen(screen); }
    static bool HasScreen(const std::string& id) { return Impl().HasScreen(id); }
    static void Push(const std::string& id, RequestPtr request, Callback callback) { Impl().Push(id, std::move(request), std::move(callback)); }
    static void Push(const std::string& id, Callback callback = {}) { Impl().Push(id, std::move(callback)); }
    static void Pop(Callback callback = {}) { Impl().Pop(std::move(callback)); }
    static void Pop(const std::string& screenID, Callback callback) { Impl().Pop(screenID, std::move(callback)); }
    static std::string GetTopScreen() { return Impl().GetTopScreen(); }
    static void Replace(const std::string& screenID, RequestPtr request, Callback callback) {
        Impl().Replace(screenID, std::move(request), std::move(callback));
    }
    static bool HasStacked(const std::string& screenID) { return Impl().HasStacked(screenID); }

    // Forgets every screen and the stack. The game never calls it; a fresh
    // host run inside one process (a test) starts from here.
    static void Reset();

private:
    static std::unique_ptr<ScreenManagerImpl>& ImplInstance();
};

} // namespace screens
