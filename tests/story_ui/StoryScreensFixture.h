#pragma once

#include "engine/core/Object.h"
#include "screens/ScreenManager.h"
#include "progress/LevelState.h"
#include "progress/UserProgressTracker.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/input/Key.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "meta/CollectionMemory.h"
#include "meta/IMusicPlayer.h"
#include "monetisation/GameController.h"
#include "monetisation/RegionalEdition.h"
#include "monetisation/IAdsSupplier.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RefreshNum.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RecordingRegionalSdk.h"
#include "screens/DimController.h"
#include "screens/ScreenBehaviour.h"
#include "story/LevelLoader.h"
#include "playback/LevelPlayer.h"
#include "playback/StoryMarkers.h"
#include "story_ui/ChoiceUI.h"
#include "story_ui/ContinueUIController.h"
#include "story_ui/GameOverUIController.h"
#include "story_ui/ReviveUIController.h"
#include "story_ui/WinCaller.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

namespace story_ui_test {

// What the level state reports, in order.
struct Journal {
    std::vector<std::string> lines;
    bool Has(const std::string& line) const;
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Interstitials end at once; the story's own adverts are not what these screens test.
class InstantAds : public monetisation::IAdsSupplier, public engine::Object {
public:
    bool WasRewardSkipped() const override { return false; }
    bool IsRewardReady(const std::string&) override { return true; }
    engine::Routine PlayReward(std::string place) override;
    void PlayInterstitial(const std::string& place, std::function<void()> callback) override;
    engine::Routine PlayInterstitial(std::string place) override;
    bool IsInterstitialReady(const std::string&) override { return true; }
};

class SilentMusic : public meta::IMusicPlayer, public engine::Object {
public:
    void ChangeMusic(std::shared_ptr<const engine::AudioClip>, float, float) override {}
};

// The game's main scene reduced to what the story screens meet: a canvas with
// a stand-in start screen, the level screen, the real choice buttons, dimmer,
// revive, game-over and win screens, the coin header and the advert
// coordinator; and a story line of three timeline levels built from `level`.
//
// Each level (10 s): a checkpoint at 0.5 unless switched off, a choice at 1
// whose options are `options` (Bad ones jump to BadEnd, which ends in a game
// over at 0.5), and a win at 5.
struct LevelShape {
    bool checkpoint = true;
    std::vector<std::pair<std::string, story::OutcomeType>> options{{"run", story::OutcomeType::Good}, {"fight", story::OutcomeType::Bad}};
};

class StoryScreensFixture {
public:
    // `sharedStore` carries stored data from one run of the game to the next.
    explicit StoryScreensFixture(LevelShape shape = {}, std::shared_ptr<engine::MemorySettingsStore> sharedStore = nullptr);
    ~StoryScreensFixture();

    LevelShape shape;
    Journal journal;
    engine::Engine engine;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<screens::ScreenManager> screens = std::make_shared<screens::ScreenManager>();
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<platform::RecordingAdvertisingPackage> package = std::make_shared<platform::RecordingAdvertisingPackage>();
    std::shared_ptr<platform::RecordingRegionalSdk> sdk = std::make_shared<platform::RecordingRegionalSdk>();
    std::shared_ptr<monetisation::RegionalEdition> regional = std::make_shared<monetisation::RegionalEdition>();
    // The coins and tips of this game.
    monetisation::GameController& Coins() const { return *regional->gameController.Instance(); }
    std::shared_ptr<story::LevelLoader> loader;
    std::shared_ptr<app::LevelState> state;

    engine::Node* canvas = nullptr;
    story_ui::ChoiceUI* choices = nullptr;
    story_ui::ReviveUIController* revive = nullptr;
    story_ui::GameOverUIController* gameOver = nullptr;
    story_ui::ContinueUIController* win = nullptr;
    story_ui::WinCaller* winCaller = nullptr;
    screens::DimController* dimmer = nullptr;
    meta::CollectionMemory* collection = nullptr;
    monetisation::RefreshNum* header = nullptr;
    engine::ui::Button* useTipTab = nullptr;
    engine::ui::Button* buyTipTab = nullptr;

    // Loads level `index` of the story and pushes the level screen over the start screen.
    void StartLevel(int index = 0);
    // Pushes the level screen, which plays the level loaded now.
    void PlayLevel();
    // Steps until the level state reports the choice open and its buttons have grown.
    void WaitForChoice();
    void Step(double seconds = 1.0 / 64);
    void Run(double seconds);
    bool RunUntil(const std::function<bool()>& condition, double limit = 30);

    // The button named by its caption among the visible screens, or null.
    engine::ui::Button* FindButton(const std::string& caption) const;
    // A click at the centre of the button's rectangle, delivered by the next frame.
    void Click(const engine::ui::Button& button);
    void Click(const std::string& caption);
    void PressKey(engine::Key key);
    bool Visible(const std::string& caption) const;
    std::string TopScreen() const;
    // The regional SDK's calls named so, as text, since the last ClearCalls.
    std::vector<std::string> SdkCalls(const std::string& name) const;

private:
    std::vector<engine::Subscription> watched;
};

} // namespace story_ui_test
