/*
 * Turns a won level into a request for the win screen. The level-start event takes a snapshot of
 * the stars, and ShowWin compares it with the stars held at the win. Inject must run before Awake,
 * which subscribes through the injected level state.
 */
#include "story_ui/WinCaller.h"

#include "progress/ILevelState.h"
#include "engine/di/Container.h"
#include "meta/ICollection.h"
#include "screens/ScreenReference.h"
#include "story_ui/ContinueRequest.h"
#include "screens/ScreenManager.h"

namespace story_ui {

void WinCaller::Inject(const engine::Container& container) {
    screenManager = container.Resolve<screens::ScreenManager>();
    collection = container.ResolveRef<meta::ICollection>();
    levelState = container.Resolve<app::ILevelState>();
}

void WinCaller::Awake() {
    started = levelState->LevelStarted().Subscribe([this] { starsAtLevelStart = CurrentStars(); });
}

meta::StarFlags WinCaller::CurrentStars() const { return collection->GetCollectablesOnLevel(levelState->CurrentLevelID()).StarsCollected; }

void WinCaller::ShowWin(story::Result result) {
    auto request = std::make_shared<ContinueRequest>();
    request->Dance = result.Dance;
    request->Stars = CurrentStars();
    // A replay that adds no star equals the snapshot, so the request asks for no animation.
    request->AnimateStars = request->Stars != starsAtLevelStart;
    request->ShowStars = collection->CollectablesAvailable();
    m_winScreen->Replace(*screenManager, request, {});
}

} // namespace story_ui
