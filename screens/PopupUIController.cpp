#include "screens/PopupUIController.h"

#include "screens/ScreenManager.h"

namespace screens {

void PopupUIController::OnBackClicked() { ScreenManager::Pop(); }

void PopupUIController::AfterHide() {
    // Cleared first: a handler of the resolution may already show this pop-up again.
    auto finished = std::move(request);
    request.reset();
    if (finished) finished->Resolve();
}

} // namespace screens
