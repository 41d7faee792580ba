#include "story_ui/LogoController.h"

#include "progress/ILevelState.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"

namespace story_ui {

void LogoController::Inject(const engine::Container& container) { levelState = container.Resolve<app::ILevelState>(); }

void LogoController::Awake() {
    // Only a root object can move to the persistent scene.
    if (!GetNode().Parent()) GetEngine().Scenes().DontDestroyOnLoad(GetNode());
    started = levelState->LevelStarted().Subscribe([this] {
        shouldClose = true;
        // Later starts are of no interest.
        started.Reset();
    });
}

} // namespace story_ui
