#include "screens/ScreenReference.h"

#include "screens/ScreenManager.h"

namespace screens {

bool ScreenReference::IsAvailable() const { return ScreenManager::HasScreen(m_screenID); }

void ScreenReference::WhenAvailable(std::function<void()> action) {
    if (IsAvailable()) {
        action();
        return;
    }
    Load(engine::BindTo(lifetime, [this, action = std::move(action)] {
        if (m_unloadOnHide) {
            if (auto screen = ScreenManager::GetScreen(m_screenID)) {
                hidden_ = screen->PostHide().Subscribe([this] { OnScreenHidden(); });
            }
        }
        action();
    }));
}

void ScreenReference::Push(RequestPtr request, Callback callback) {
    WhenAvailable([this, request, callback] { ScreenManager::Push(m_screenID, request, callback); });
}

void ScreenReference::Replace(RequestPtr request, Callback callback) {
    WhenAvailable([this, request, callback] { ScreenManager::Replace(m_screenID, request, callback); });
}

void ScreenReference::Pop() { ScreenManager::Pop(m_screenID, {}); }

void ScreenReference::OnScreenHidden() {
    if (m_unloadOnHide && !ScreenManager::HasStacked(m_screenID)) Unload();
}

} // namespace screens
