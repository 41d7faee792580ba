/*
 * Implements the fakes and the fixture behind the playback tests. The fakes write each call into
 * one shared journal and answer at once or when the test says so, while the fixture's
 * subscriptions add the level-state events to the same list, so a test can check the order across
 * services. The constructor binds the fakes, registers the "Main" and "Level" scenes and loads
 * only "Main"; the test then fills in the level fields and calls LoadLevel. Time moves only when a
 * test steps the engine, by 1/64 s unless told otherwise.
 */
#include "StoryFixture.h"
#include "tests/support/TestStory.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/assets/SceneFile.h"
#include "screens/ScreenReferenceNotLoadable.h"
#include "meta/StarComponents.h"
#include "meta/StarServices.h"
#include "playback/LevelSceneFormat.h"

#include <algorithm>
#include <sstream>
#include <cmath>

namespace story_test {

using story::OutcomeType;

// Compares whole lines: "curtain opened" does not match "curtain opened after 1s".
bool Journal::Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

// Keeps the callback instead of calling it, so the choice stays open until the test calls Pick. A
// good and a bad option at index 1 give a line such as "choice 1: icon_good=Good icon_bad=Bad"; an
// option without an icon shows "?".
void FakeChoiceMaker::PresentChoice(const std::vector<story::Option>& options, int choiceIndex, std::function<void(int)> callback) {
    std::ostringstream text;
    text << "choice " << choiceIndex << ":";
    for (const auto& o : options) text << " " << (o.Icon() ? o.Icon()->name : "?") << "=" << story::ToString(o.Type());
    journal.Add(text.str());
    pick = std::move(callback);
}

// The time is only written down: the callback runs inside this call, with no wait for the outcome
// to be shown.
void FakeChoiceMaker::ShowOutcomeAndHide(int index, OutcomeType type, float time, std::function<void()> callback) {
    std::ostringstream text;
    text << "outcome of option " << index << ": " << story::ToString(type) << " for " << time << "s";
    journal.Add(text.str());
    if (callback) callback();
}

void FakeChoiceMaker::Pick(int index) {
    // Emptied before the call, so a callback that presents the next choice can store a new one
    // without it being wiped. A second Pick on the same choice only adds its journal line.
    auto callback = std::exchange(pick, nullptr);
    journal.Add("pick " + std::to_string(index));
    if (callback) callback(index);
}

void HeldCallbacks::Call(std::function<void()> callback) {
    // Empty callbacks are dropped here, so Pending counts only those that have something to run.
    if (!callback) return;
    if (hold)
        held.push_back(std::move(callback));
    else
        callback();
}

void HeldCallbacks::Release() {
    // The list is swapped out first, so a callback that leads to another held call does not change
    // the list being walked. The new one waits for the next Release, as hold stays set.
    auto due = std::exchange(held, {});
    for (auto& callback : due)
        callback();
}

void FakeDimmer::Shadow(bool active, Callback callback) {
    journal.Add(active ? "shadow on" : "shadow off");
    callbacks.Call(std::move(callback));
}

void FakeDimmer::Curtain(bool active, float delay, Callback callback) {
    std::ostringstream text;
    text << (active ? "curtain closed" : "curtain opened");
    // The delay shows up only in the text; the callback is passed on at once. Without a delay the
    // line is plain "curtain closed" or "curtain opened".
    if (delay > 0) text << " after " << delay << "s";
    journal.Add(text.str());
    callbacks.Call(std::move(callback));
}

// Passes no callback, so hold has no effect on this form: it ends after one frame either way.
// CurtainWait works the same.
engine::Routine FakeDimmer::ShadowWait(bool active) {
    Shadow(active, {});
    co_await engine::NextFrame();
}

engine::Routine FakeDimmer::CurtainWait(bool active) {
    Curtain(active, 0, {});
    co_await engine::NextFrame();
}

// The place is taken by value because a coroutine can outlive the argument of its caller.
engine::Routine FakeAds::PlayReward(std::string place) {
    journal.Add("reward " + place);
    co_await engine::NextFrame();
}

void FakeAds::PlayInterstitial(const std::string& place, std::function<void()> callback) {
    journal.Add("interstitial " + place);
    callbacks.Call(std::move(callback));
}

engine::Routine FakeAds::PlayInterstitial(std::string place) {
    PlayInterstitial(place, {});
    co_await engine::NextFrame();
}

void FakeMusic::ChangeMusic(std::shared_ptr<const engine::AudioClip> clip, float fadeOut, float fadeIn) {
    std::ostringstream text;
    // A null clip is written as "default"; a theme looks like "music zub_theme out 0.25 in 0.25".
    text << "music " << (clip ? clip->Name() : "default") << " out " << fadeOut << " in " << fadeIn;
    journal.Add(text.str());
}

void FakeWinCaller::ShowWin(story::Result result) {
    journal.Add(std::string("win") + (result.Dance ? " with a dance" : ""));
    // Moved only after the journal line has read the result's dance.
    last = std::move(result);
}

void TestScreen::Show(screens::RequestPtr r, std::function<void()> callback) {
    // Kept for the test to resolve. It is set before the journal line is added, so a test that
    // waits for the line finds the request in place.
    request = r;
    std::string line = "screen " + ID();
    // Only a revive request gets a suffix, as in "screen ReviveScreen (trial)"; other requests
    // leave the line at the screen's ID.
    if (auto revive = std::dynamic_pointer_cast<story::ReviveRequest>(r)) line += revive->IsTrial ? " (trial)" : " (rewarded)";
    journal.Add(line);
    ScreenBehaviour::Show(std::move(r), std::move(callback));
}

// The order matters: the services are bound first, then the container becomes the engine's
// injector, and only then is a scene loaded, so the bindings exist when the components of "Main"
// are made.
StoryFixture::StoryFixture() {
    auto& c = *container;
    const auto testStory = TestStory::Bind(c, engine.Scenes(), 2, store, package);
    loader = testStory.loader;
    state = testStory.state;
    c.Bind<story::IChoiceMaker>().FromInstance(choices);
    c.Bind<screens::IDimScreen>().FromInstance(dimmer);
    c.Bind<monetisation::IAdsSupplier>().FromInstance(ads);
    c.Bind<meta::IMusicPlayer>().FromInstance(music);
    c.Bind<story::IWinCaller>().FromInstance(winCaller);
    container->Bind<screens::ScreenManager>().FromInstance(screens);
    engine.SetInjector(container);

    engine.Scenes().AddToBuild("Main", [this](engine::Scene& scene) {
        auto& tracker = scene.CreateNode("UserProgress").AddComponent<app::UserProgressTracker>();
        container->BindInterfacesAndSelfTo<app::UserProgressTracker, app::IStoreUserProgress>().FromExisting(tracker);
        auto& revive = scene.CreateNode("ReviveScreen").AddComponent<TestScreen>("ReviveScreen", journal);
        auto& gameOver = scene.CreateNode("GameOverScreen").AddComponent<TestScreen>("GameOverScreen", journal);
        // Plain pointers to components that the "Main" scene owns; they are null until this
        // builder has run.
        reviveScreen = &revive;
        gameOverScreen = &gameOver;
        levelScreen = &scene.CreateNode("LevelScreen").AddComponent<story::LevelScreen>();
        meta::BindStarServices(*container, meta::BuildStarServices(scene.CreateNode("StarServices")));
    });
    // Runs on every load of the scene, including the reload after a loss, and reads the fixture's
    // fields each time. What a test sets before LoadLevel therefore also shapes later loads.
    engine.Scenes().AddToBuild("Level", [this](engine::Scene& scene) {
        if (!levelFile.empty() || levelDocument) {
            // Static, so it is filled on first use and shared by the fixtures that follow.
            static const engine::ComponentRegistry registry = [] {
                engine::ComponentRegistry r;
                story::RegisterLevelSceneFormat(r);
                meta::RegisterStarComponents(r);
                return r;
            }();
            // A document wins over a file when both are set.
            if (levelDocument) engine::SceneFile::Build(scene, *levelDocument, GAME_CONTENT_DIR, registry);
            else engine::SceneFile::Build(scene, std::filesystem::path(GAME_CONTENT_DIR) / levelFile, GAME_CONTENT_DIR, registry);
            return;
        }
        auto& director = scene.CreateNode("Director").AddComponent<engine::timeline::TimelinePlayer>();
        // Without timelines the director is left with no asset.
        if (!level.timelines.empty()) director.SetAsset(level.timelines.front());
        auto& vibrator = scene.CreateNode("Vibrator").AddComponent<meta::Vibrator>();
        // Called while the director and the vibrator exist but the level player does not, so the
        // callback cannot look the player up.
        if (decorateLevel) decorateLevel(scene);
        auto& player = scene.CreateNode("Level").AddComponent<story::LevelPlayer>();
        player.m_timelines = level.timelines;
        player.m_music = std::make_shared<engine::AudioClip>("level theme", 60.0f);
        player.m_director = engine::Ref<engine::timeline::TimelinePlayer>(&director);
        player.m_vibrator = engine::Ref<meta::Vibrator>(&vibrator);
        player.m_gameOverScreen = std::make_shared<screens::ScreenReferenceNotLoadable>("GameOverScreen", false);
        player.m_reviveScreen = std::make_shared<screens::ScreenReferenceNotLoadable>("ReviveScreen", false);
    });
    engine.Scenes().LoadSceneAsync("Main");
    // A frame without time lets "Main" load before the constructor goes on.
    engine.Step(0);

    // Takes a function, not a finished string, because the choice index and the result have to be
    // read when the event fires. The subscriptions sit in the fixture's last member, which is
    // destroyed first, while the journal they write to still exists.
    auto watch = [this](engine::Event<>& event, std::function<std::string()> text) {
        watched.push_back(event.Subscribe([this, text] { journal.Add(text()); }));
    };
    watch(state->LevelLoaded(), [] { return std::string("LevelLoaded"); });
    watch(state->LevelStarted(), [] { return std::string("LevelStarted"); });
    watch(state->ChoiceStarted(), [this] { return "ChoiceStarted " + std::to_string(state->CurrentChoiceIndex()); });
    watch(state->ChoiceFinished(), [this] {
        return "ChoiceFinished " + std::to_string(state->CurrentChoiceIndex()) + " " + std::string(story::ToString(state->CurrentChoiceOption()));
    });
    watch(state->ReviveUsed(), [this] { return "ReviveUsed " + std::to_string(state->CurrentChoiceIndex()); });
    // Reads the result without a null check, so it has to be set before the event fires.
    watch(state->LevelEnded(), [this] { return std::string("LevelEnded ") + (state->levelResult()->IsCompleted() ? "won" : "lost"); });
    watch(state->LevelUnloaded(), [] { return std::string("LevelUnloaded"); });
}

StoryFixture::~StoryFixture() = default;

// Steps until the loader calls back. An error thrown while the scene is built leaves through here,
// which is how LoadError gets to catch it.
void StoryFixture::LoadLevel() {
    bool loaded = false;
    loader->LoadLevel({story::Story::ZubStory, 0}, [&loaded] { loaded = true; });
    while (!loaded) Step();
}

story::LevelPlayer* StoryFixture::Player() const { return engine.FindObjectOfType<story::LevelPlayer>(); }

// Null as long as no level player exists.
engine::timeline::TimelinePlayer* StoryFixture::Director() const {
    auto* player = Player();
    return player ? player->m_director.Get() : nullptr;
}

void StoryFixture::Step(double seconds) { engine.Step(seconds); }

void StoryFixture::Run(double seconds) {
    // Rounds to the nearest frame: 0.5 s is 32 frames, and 0.01 s (0.64 of a frame) still gives
    // one.
    const int frames = static_cast<int>(std::lround(seconds * 64));
    for (int i = 0; i < frames; ++i) Step();
}

// Searches the whole journal, so a line from earlier counts and returns true without a step. To
// wait for a repeated line, empty the journal with Take first. The default limit of 30 s is 1920
// frames.
bool StoryFixture::RunUntil(const std::string& line, double limit) {
    const int frames = static_cast<int>(limit * 64);
    for (int i = 0; i < frames; ++i) {
        if (journal.Has(line)) return true;
        Step();
    }
    // The last step may have added the line, so it is looked for once more.
    return journal.Has(line);
}

std::shared_ptr<engine::timeline::TimelineAsset> MakeTimeline(const std::string& name, double duration) {
    auto timeline = engine::timeline::TimelineAsset::Create(name, duration);
    // Markers follows the track pointer unchecked and relies on this track being there.
    timeline->AddTrack<engine::timeline::MarkerTrack>("Markers");
    return timeline;
}

engine::timeline::MarkerTrack& Markers(engine::timeline::TimelineAsset& timeline) { return *timeline.GetMarkerTrack(); }

story::Option MakeOption(const std::string& icon, OutcomeType outcome, float revealDelay,
                         std::shared_ptr<engine::timeline::TimelineAsset> target) {
    story::Option option(engine::ui::MakeSprite(icon));
    option.m_outcome = outcome;
    option.m_revealDelay = revealDelay;
    // With the default null target the option's jump has no timeline to go to.
    option.m_jump->m_timeline = target;
    return option;
}

} // namespace story_test
