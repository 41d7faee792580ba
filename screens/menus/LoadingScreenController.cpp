/*
 * Runs the game's start as one routine: it waits for the advertising package, applies the game
 * speed, prepares assets and the start screen, sees to a level, then pushes the start screen and
 * fades out. The steps run strictly in turn, so Load reads the configuration after the package has
 * reported full progress, and the start screen is pushed after the level load has reported back.
 * The routine ends by destroying the loading screen's own node.
 */
#include "screens/menus/LoadingScreenController.h"

#include "progress/ApplicationManager.h"
#include "progress/IStoreUserProgress.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGroup.h"
#include "platform/IAdvertisingPackage.h"
#include "platform/TorvaneGameConfig.h"
#include "screens/ScreenReference.h"
#include "story/ILevelLoader.h"
#include "screens/ScreenManager.h"

#include <cmath>
#include <limits>

namespace menus {

void LoadingScreenController::Inject(const engine::Container& container) {
    screenManager = container.Resolve<screens::ScreenManager>();
    userProgress = container.ResolveRef<app::IStoreUserProgress>();
    levelLoader = container.Resolve<story::ILevelLoader>();
    package = container.Resolve<platform::IAdvertisingPackage>();
    application = container.Resolve<app::ApplicationManager>();
}

// A configured number that maps to no story falls back to the value that a default-constructed
// config holds.
story::Story LoadingScreenController::StartingStory() const {
    const int configured = platform::TorvaneGameConfig::Read(*package).gameplay_storyline;
    const story::Story story = story::StorylineFromRemote(configured);
    if (story != story::Story::None) return story;
    // A value from outside must not leave a fresh game without a story line, which would end
    // it at the first win: the default story line plays instead.
    const story::Story fallback = story::StorylineFromRemote(platform::TorvaneGameConfig{}.gameplay_storyline);
    engine::Log::Host().warn("gameplay_storyline {} names no story line; {} is played", configured, story::ToString(fallback));
    return fallback;
}

void LoadingScreenController::Awake() {
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(1);
}

void LoadingScreenController::Start() {
    // Checked before the routine starts, because Load uses m_startScreen without a test.
    if (!m_startScreen) throw engine::InvalidOperationError("The loading screen has no start screen");
    StartRoutine(Load());
}

engine::Routine LoadingScreenController::Load() {
    // Ends when progress is 1 to within float rounding; 0.99 keeps it waiting. The bar is set
    // before the wait for the next frame, so the full value gets a frame too.
    while (std::fabs(loadingProgress - 1.0f) >= std::numeric_limits<float>::epsilon()) {
        loadingProgress = package->InitializationProgress();
        if (auto* bar = m_progressBar.Get()) bar->SetFillAmount(loadingProgress);
        co_await engine::NextFrame();
    }
    application->GameSpeed(platform::TorvaneGameConfig::Read(*package).gameplay_speed);
    if (m_initializeAssets) {
        engine::WaitForCallback assets(m_initializeAssets);
        co_await assets;
    }
    if (!m_startScreen->IsAvailable(*screenManager)) {
        auto screen = m_startScreen;
        auto load = [screen](std::function<void()> done) { screen->Load(std::move(done)); };
        engine::WaitForCallback loaded(load);
        co_await loaded;
    }
    if (!levelLoader->IsLevelLoaded()) {
        // Another load may be under way (a level chosen meanwhile); loading twice is refused.
        auto loader = levelLoader;
        auto notBusy = [loader] { return !loader->IsBusy(); };
        engine::WaitUntil idle(notBusy);
        co_await idle;
        // Asked again after the wait, because the load that was under way may have brought a level
        // in; then nothing more is loaded.
        if (!levelLoader->IsLevelLoaded()) {
            story::Story story = userProgress->GetLastPlayedStory();
            // A player without a last played story gets the configured one, and the level is then
            // looked up within that story.
            if (story == story::Story::None) story = StartingStory();
            const story::LevelID level = userProgress->GetLastUnlocked(story);
            auto loadLevel = [loader, level](std::function<void()> done) { loader->LoadLevel(level, std::move(done)); };
            engine::WaitForCallback levelLoaded(loadLevel);
            co_await levelLoaded;
        }
    }
    // Pushed before the fade, so that the start screen is already requested when this one begins
    // to turn transparent.
    m_startScreen->Push(*screenManager);
    m_onLoaded.Raise();
    if (auto* group = m_canvasGroup.Get()) {
        auto fade = engine::tween::Tweens::Fade(*group, 0.0f, 0.1);
        auto over = [fade] { return !fade.IsActive(); };
        engine::WaitUntil faded(over);
        co_await faded;
    }
    // Comes last, after the fade tween has ended, because the routine uses this component's
    // members up to here.
    GetEngine().Destroy(GetNode());
}

} // namespace menus
