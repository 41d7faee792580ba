/*
 * Turns level events into the active state of the camera node. The level state must be injected
 * before Start, which subscribes to it; without one the camera stays as the scene set it.
 */
#include "screens/MainCameraSwitcher.h"

#include "progress/ILevelState.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"

namespace screens {

void MainCameraSwitcher::Inject(const engine::Container& container) { levelState = container.Resolve<app::ILevelState>(); }

void MainCameraSwitcher::Start() {
    if (!levelState) return;
    // The handlers capture this, which is why OnDestroy clears the bag.
    subscriptions += levelState->LevelLoaded().Subscribe([this] { SetCameraActive(false); });
    subscriptions += levelState->LevelUnloaded().Subscribe([this] { SetCameraActive(true); });
}

void MainCameraSwitcher::SetCameraActive(bool active) {
    if (auto* camera = m_cameraObject.Get()) camera->SetActive(active);
}

} // namespace screens
