/*
 * Plays the current level while its screen is shown and decides what follows when the level ends.
 * Show hands the level a callback bound to this screen, and that callback brings the result to
 * OnLevelEnded. A completed result goes to the win caller; any other result starts the reload.
 * With no current level, Show still runs its own callback.
 */
#include "playback/LevelScreen.h"

#include "engine/core/Lifetime.h"
#include "engine/di/Container.h"
#include "playback/IWinCaller.h"
#include "screens/IDimScreen.h"
#include "screens/ScreenManager.h"
#include "story/ILevel.h"
#include "story/ILevelLoader.h"

namespace story {

void LevelScreen::Inject(const engine::Container& container) {
    ScreenBehaviour::Inject(container);
    levelLoader = container.Resolve<ILevelLoader>();
    screenDimmer = container.ResolveRef<screens::IDimScreen>();
    winCaller = container.ResolveRef<IWinCaller>();
}

void LevelScreen::Show(screens::RequestPtr request, std::function<void()> callback) {
    ScreenBehaviour::Show(std::move(request), {});
    engine::Ref<LevelScreen> self(this);
    if (auto* level = levelLoader->CurrentLevel()) {
        level->PlayLevel(engine::BindTo(self, [](LevelScreen& screen, Result result) { screen.OnLevelEnded(std::move(result)); }));
    }
    if (callback) callback();
}

void LevelScreen::Hide(std::function<void()> callback) {
    if (auto* level = levelLoader->CurrentLevel()) level->HideLevel();
    ScreenBehaviour::Hide(std::move(callback));
}

void LevelScreen::OnLevelEnded(Result result) {
    if (result.IsCompleted()) {
        winCaller->ShowWin(std::move(result));
        return;
    }
    auto dimmer = screenDimmer;
    auto loader = levelLoader;
    auto screens = Screens().shared_from_this();
    // Each step waits for the one before: curtain closed, screen popped, level reloaded, curtain
    // opened. The lambdas hold the services instead of this screen, so the chain does not need the
    // screen after Pop.
    dimmer->Curtain(true, [dimmer, loader, screens] {
        screens->Pop([dimmer, loader] { loader->ReloadLevel([dimmer] { dimmer->Curtain(false, {}); }); });
    });
}

} // namespace story
