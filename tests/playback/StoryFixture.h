#pragma once

#include "engine/core/Object.h"
#include "progress/LevelState.h"
#include "progress/UserProgressTracker.h"
#include "engine/core/Engine.h"
#include "engine/assets/JsonDocument.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/timeline/MarkerTrack.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "meta/IMusicPlayer.h"
#include "meta/Vibrator.h"
#include "monetisation/IAdsSupplier.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RecordingHaptics.h"
#include "screens/IDimScreen.h"
#include "screens/ScreenBehaviour.h"
#include "screens/ScreenManager.h"
#include "story/LevelLoader.h"
#include "story/LevelProvider.h"
#include "playback/IChoiceMaker.h"
#include "playback/IWinCaller.h"
#include "playback/LevelPlayer.h"
#include "playback/LevelScreen.h"
#include "playback/ReviveRequest.h"
#include "playback/StoryMarkers.h"

#include <functional>
#include <string>
#include <vector>

namespace story_test {

// Everything the story reports, in one list: level-state events and the calls
// it makes on the choice buttons, the dimmer, the adverts and the screens.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    bool Has(const std::string& line) const;
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class FakeChoiceMaker : public story::IChoiceMaker, public engine::Object {
public:
    explicit FakeChoiceMaker(Journal& j) : journal(j) {}
    void PresentChoice(const std::vector<story::Option>& options, int choiceIndex, std::function<void(int)> callback) override;
    void ShowOutcomeAndHide(int index, story::OutcomeType type, float time, std::function<void()> callback) override;
    void HideInstant() override { journal.Add("buttons hidden"); }
    // The player taps an option.
    void Pick(int index);
    bool Open() const { return static_cast<bool>(pick); }

private:
    Journal& journal;
    std::function<void(int)> pick;
};

// Callbacks of a fake service: run at once, or held until the test releases them
// on a frame it chooses.
class HeldCallbacks {
public:
    bool hold = false;
    void Call(std::function<void()> callback);
    // Runs what was held, in order.
    void Release();
    std::size_t Pending() const { return held.size(); }

private:
    std::vector<std::function<void()>> held;
};

// Finishes every fade at once, so the flows can be followed step by step,
// unless its callbacks are held.
class FakeDimmer : public screens::IDimScreen, public engine::Object {
public:
    explicit FakeDimmer(Journal& j) : journal(j) {}
    HeldCallbacks callbacks;
    using IDimScreen::Curtain;
    using IDimScreen::Shadow;
    void Shadow(bool active, Callback callback) override;
    void Curtain(bool active, Callback callback) override { Curtain(active, 0, std::move(callback)); }
    void Curtain(bool active, float delay, Callback callback) override;
    engine::Routine ShadowWait(bool active) override;
    engine::Routine CurtainWait(bool active) override;

private:
    Journal& journal;
};

// Interstitials end at once, unless their callbacks are held.
class FakeAds : public monetisation::IAdsSupplier, public engine::Object {
public:
    explicit FakeAds(Journal& j) : journal(j) {}
    HeldCallbacks callbacks;
    bool WasRewardSkipped() const override { return false; }
    bool IsRewardReady(const std::string&) override { return true; }
    engine::Routine PlayReward(std::string place) override;
    void PlayInterstitial(const std::string& place, std::function<void()> callback) override;
    engine::Routine PlayInterstitial(std::string place) override;
    bool IsInterstitialReady(const std::string&) override { return true; }

private:
    Journal& journal;
};

class FakeMusic : public meta::IMusicPlayer, public engine::Object {
public:
    explicit FakeMusic(Journal& j) : journal(j) {}
    void ChangeMusic(std::shared_ptr<const engine::AudioClip> clip, float fadeOut, float fadeIn) override;

private:
    Journal& journal;
};

class FakeWinCaller : public story::IWinCaller, public engine::Object {
public:
    explicit FakeWinCaller(Journal& j) : journal(j) {}
    void ShowWin(story::Result result) override;
    std::optional<story::Result> last;

private:
    Journal& journal;
};

// A screen of the main scene that hands its requests to the test.
class TestScreen : public screens::ScreenBehaviour {
public:
    // A pop-up: it lies over the screen below, which stays as it is.
    TestScreen(std::string id, Journal& j)
        : ScreenBehaviour(std::move(id), screens::TransitionType::OnlyShow, screens::TransitionType::OnlyHide), journal(j) {}
    void Show(screens::RequestPtr request, std::function<void()> callback) override;
    screens::RequestPtr request;

private:
    Journal& journal;
};

// A timeline level built in code: its timelines are made by the test before the scene loads.
struct LevelDefinition {
    std::vector<std::shared_ptr<engine::timeline::TimelineAsset>> timelines; // the first one starts
};

// The main scene with the services a timeline level needs, and one level scene
// built from a LevelDefinition on every load.
class StoryFixture {
public:
    StoryFixture();
    ~StoryFixture();

    Journal journal;
    engine::Engine engine;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<screens::ScreenManager> screens = std::make_shared<screens::ScreenManager>();
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<platform::RecordingAdvertisingPackage> package = std::make_shared<platform::RecordingAdvertisingPackage>();
    std::shared_ptr<FakeChoiceMaker> choices = std::make_shared<FakeChoiceMaker>(journal);
    std::shared_ptr<FakeDimmer> dimmer = std::make_shared<FakeDimmer>(journal);
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>(journal);
    std::shared_ptr<FakeMusic> music = std::make_shared<FakeMusic>(journal);
    std::shared_ptr<FakeWinCaller> winCaller = std::make_shared<FakeWinCaller>(journal);
    std::shared_ptr<story::LevelLoader> loader;
    std::shared_ptr<app::LevelState> state;
    TestScreen* reviveScreen = nullptr;
    TestScreen* gameOverScreen = nullptr;
    story::LevelScreen* levelScreen = nullptr;
    LevelDefinition level;
    std::string levelFile; // when set, the level scene is read from this content file instead
    std::shared_ptr<const engine::JsonDocument> levelDocument; // or from this document, with the content folder as its root
    std::function<void(engine::Scene&)> decorateLevel; // extra objects of the level scene

    // Loads the level scene and waits for it.
    void LoadLevel();
    story::LevelPlayer* Player() const;
    engine::timeline::TimelinePlayer* Director() const;
    void Step(double seconds = 1.0 / 64);
    void Run(double seconds);
    // Steps until the journal has the line (or fails after the limit).
    bool RunUntil(const std::string& line, double limit = 30);

private:
    std::vector<engine::Subscription> watched;
};

std::shared_ptr<engine::timeline::TimelineAsset> MakeTimeline(const std::string& name, double duration);
engine::timeline::MarkerTrack& Markers(engine::timeline::TimelineAsset& timeline);
story::Option MakeOption(const std::string& icon, story::OutcomeType outcome, float revealDelay,
                         std::shared_ptr<engine::timeline::TimelineAsset> target = nullptr);

} // namespace story_test
