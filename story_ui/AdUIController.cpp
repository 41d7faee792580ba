#include "story_ui/AdUIController.h"

#include "engine/tween/Tweens.h"
#include "screens/ScreenManager.h"

namespace story_ui {

void AdUIController::OnRequest(screens::RequestPtr request) {
    // A delayed call rather than a routine: the screen may hide (and stop its
    // routines) at the end of an earlier wait while this one still runs.
    engine::tween::Tweens::DelayedCall(m_duration, [request] {
        if (request) request->Resolve();
        screens::ScreenManager::Pop();
    }).SetLink(*this);
}

} // namespace story_ui
