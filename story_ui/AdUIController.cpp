#include "story_ui/AdUIController.h"

#include "engine/tween/Tweens.h"
#include "screens/ScreenManager.h"
#include "engine/di/Container.h"

namespace story_ui {

void AdUIController::Inject(const engine::Container& container) { screenManager = container.Resolve<screens::ScreenManager>(); }

void AdUIController::OnRequest(screens::RequestPtr request) {
    // A delayed call rather than a routine: the screen may hide (and stop its
    // routines) at the end of an earlier wait while this one still runs.
    engine::tween::Tweens::DelayedCall(m_duration, [request, screens = screenManager] {
        if (request) request->Resolve();
        screens->Pop();
    }).SetLink(*this);
}

} // namespace story_ui
