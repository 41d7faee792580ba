#include "screens/PopupUIController.h"

#include "screens/ScreenManager.h"
#include "engine/di/Container.h"

namespace screens {

void PopupUIController::Inject(const engine::Container& container) { screenManager = container.Resolve<ScreenManager>(); }

void PopupUIController::OnBackClicked() { screenManager->Pop(); }

void PopupUIController::AfterHide() {
    // Cleared first: a handler of the resolution may already show this pop-up again.
    auto finished = std::move(request);
    request.reset();
    if (finished) finished->Resolve();
}

} // namespace screens
