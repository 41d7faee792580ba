/*
 * Reloads the current level and pops the screen from the loader's callback.
 */
#include "story_ui/RetryUIController.h"

#include "engine/di/Container.h"
#include "screens/ScreenManager.h"
#include "story/ILevelLoader.h"

namespace story_ui {

void RetryUIController::Inject(const engine::Container& container) {
    levelManager = container.Resolve<story::ILevelLoader>();
    screenManager = container.Resolve<screens::ScreenManager>();
}

void RetryUIController::Retry() {
    // The callback owns a pointer to the manager, so it needs nothing from this controller.
    levelManager->ReloadLevel([screens = screenManager] { screens->Pop(); });
}

} // namespace story_ui
