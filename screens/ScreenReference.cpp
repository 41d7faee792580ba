/*
 * Runs a push or replace at once when the screen is registered, and otherwise from the callback of
 * the subclass's Load. The load path also subscribes to the screen's PostHide when m_unloadOnHide
 * is set, which later leads to Unload.
 */
#include "screens/ScreenReference.h"

#include "screens/ScreenManager.h"

namespace screens {

bool ScreenReference::IsAvailable(const ScreenManager& screens) const { return screens.HasScreen(m_screenID); }

void ScreenReference::WhenAvailable(ScreenManager& screens, std::function<void(ScreenManager&)> action) {
    // This path makes no PostHide subscription; a screen still loaded from an earlier push relies
    // on the one made then.
    if (IsAvailable(screens)) {
        action(screens);
        return;
    }
    // Loading ends on a later frame: the manager is held weakly until then.
    std::weak_ptr<ScreenManager> manager = screens.weak_from_this();
    Load(engine::BindTo(lifetime, [this, manager, action = std::move(action)] {
        auto screens = manager.lock();
        // The manager may be gone by the time loading ends; the action is then dropped.
        if (!screens) return;
        if (m_unloadOnHide) {
            if (auto screen = screens->GetScreen(m_screenID)) {
                hidden_ = screen->PostHide().Subscribe(engine::BindTo(lifetime, [this, manager] {
                    if (auto alive = manager.lock()) OnScreenHidden(*alive);
                }));
            }
        }
        action(*screens);
    }));
}

void ScreenReference::Push(ScreenManager& screens, RequestPtr request, Callback callback) {
    WhenAvailable(screens, [this, request, callback](ScreenManager& s) { s.Push(m_screenID, request, callback); });
}

void ScreenReference::Replace(ScreenManager& screens, RequestPtr request, Callback callback) {
    WhenAvailable(screens, [this, request, callback](ScreenManager& s) { s.Replace(m_screenID, request, callback); });
}

void ScreenReference::Pop(ScreenManager& screens) { screens.Pop(m_screenID, {}); }

void ScreenReference::OnScreenHidden(ScreenManager& screens) {
    // Being hidden is not enough: in [A, B], A may be hidden under B yet must stay loaded for the
    // pop that reveals it.
    if (m_unloadOnHide && !screens.HasStacked(m_screenID)) Unload();
}

} // namespace screens
