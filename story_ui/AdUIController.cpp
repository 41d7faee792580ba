#include "story_ui/AdUIController.h"

#include "screens/ScreenManager.h"

namespace story_ui {

void AdUIController::OnRequest(screens::RequestPtr request) { StartRoutine(Wait(std::move(request))); }

engine::Routine AdUIController::Wait(screens::RequestPtr request) {
    co_await engine::WaitSeconds(m_duration);
    if (request) request->Resolve();
    screens::ScreenManager::Pop();
}

} // namespace story_ui
