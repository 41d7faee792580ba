// The JSON the game keeps in its settings store, as another version of the
// game, a damaged disk or a hand edit may leave it: the opened gifts
// ("GiftsSaveData"), the pages already reported to analytics ("TrackedPages")
// and the end times of the real-time timers ("timersValue"). The first line of
// an input names the key, the rest is the stored text. Whatever is stored, the
// reader reports it and goes on: nothing may throw, and the game then writes
// its own value over it the next time it changes.

#include "fuzz/FuzzSupport.h"

#include "app/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/store/MemorySettingsStore.h"
#include "monetisation/TorvaneAnalytics.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "progress/LevelState.h"
#include "progress/UserProgressTracker.h"
#include "rewards/TimerManager.h"
#include "story/LevelLoader.h"
#include "story/LevelProvider.h"

namespace {

// The progress services over the shipped story lines, with the tracker in a
// scene of its own that each gifts input loads anew.
struct Services {
    engine::Engine engine;
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<platform::RecordingAdvertisingPackage> package = std::make_shared<platform::RecordingAdvertisingPackage>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<story::LevelLoader> loader;
    std::shared_ptr<app::LevelState> state;
    app::UserProgressTracker* tracker = nullptr;

    Services() {
        auto library = std::make_shared<story::LevelProvider>(app::GameContent::Load(fuzz::ContentDir()).sequences);
        loader = std::make_shared<story::LevelLoader>(library, engine.Scenes());
        state = std::make_shared<app::LevelState>(loader);
        container->Bind<engine::ISettingsStore>().FromInstance(std::static_pointer_cast<engine::ISettingsStore>(store));
        container->Bind<story::ILibrary>().FromInstance(std::static_pointer_cast<story::ILibrary>(library));
        container->BindInterfacesAndSelfTo<app::LevelState, app::ILevelState, app::ILevelListener>().FromInstance(state);
        container->Bind<platform::IAdvertisingPackage>().FromInstance(std::static_pointer_cast<platform::IAdvertisingPackage>(package));
        engine.SetInjector(container);
        engine.Scenes().AddToBuild("Level", {});
        engine.Scenes().AddToBuild("Progress", [this](engine::Scene& s) { tracker = &s.CreateNode("tracker").AddComponent<app::UserProgressTracker>(); });
        engine.Start();
    }

    // A level of the first story with one choice, played to a win.
    void PlayLevel() {
        loader->LoadLevel({story::Story::ZubStory, 0});
        state->OnLevelStarted();
        state->OnChoiceStarted(1);
        state->OnChoiceEnded(1, story::OutcomeType::Good);
        state->OnLevelFinished(story::Result::MakeCompleted());
        engine.Step(0.25);
    }
};

Services* services = nullptr;

void Gifts(Services& s) {
    s.engine.Scenes().LoadSceneAsync("Progress", engine::LoadSceneMode::Single);
    s.engine.Step(0.25);
    for (const auto& page : s.tracker->OpenedGifts()) (void)s.tracker->IsUnlocked(page);
    s.tracker->OpenGift(app::PageID(3));
    (void)s.tracker->IsUnlocked(app::PageID(3));
}

void TrackedPages(Services& s) {
    monetisation::TorvaneAnalytics analytics(s.state, s.package, s.store);
    s.PlayLevel();
    s.package->ClearCalls();
}

void Timers(Services& s) {
    rewards::TimerManager timers(s.store, s.engine);
    for (int id = -1; id < 4; ++id) {
        (void)timers.GetRemainingTime(id);
        (void)timers.IsCompleted(id);
        (void)timers.IsTicking(id);
    }
    s.engine.Step(0.25);
    timers.SetTimer(1, std::chrono::minutes(5));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    services = new Services();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [key, value] = fuzz::SplitFirstLine(data, size);
    Services& s = *services;
    s.store->DeleteAll();
    s.store->SetString(key, value);
    if (key == app::UserProgressTracker::GIFTS_KEY) Gifts(s);
    else if (key == monetisation::TorvaneAnalytics::TrackedPages_Key) TrackedPages(s);
    else if (key == rewards::TimerSaver::KEY) Timers(s);
    return 0;
}
