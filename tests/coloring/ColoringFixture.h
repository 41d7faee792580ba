#pragma once

#include "engine/core/Object.h"
#include "TestPage.h"
#include "coloring/Book.h"
#include "coloring/ColoringController.h"
#include "coloring/ColoringRequest.h"
#include "coloring/ColoringScreenBuilder.h"
#include "coloring/ColoringScreenController.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/store/MemorySettingsStore.h"
#include "screens/ScreenManager.h"
#include "monetisation/IAdsSupplier.h"
#include "painting/Painter.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RecordingHaptics.h"
#include "progress/UserSettings.h"
#include "platform/RecordingRegionalSdk.h"
#include "progress/IStoreUserProgress.h"
#include "screens/ScreenBehaviour.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace coloring_test {

// The few parts of the stored user progress the coloring book reads.
class FakeUserProgress : public app::IStoreUserProgress, public engine::Object {
public:
    bool tutorialCompleted = false;
    story::LevelID GetLastUnlocked(story::Story) const override { return {}; }
    story::Story GetLastPlayedStory() const override { return story::Story::None; }
    bool RatedUs() const override { return false; }
    void RatedUs(bool) override {}
    bool ColoringTutorialCompleted() const override { return tutorialCompleted; }
    void ColoringTutorialCompleted(bool completed) override { tutorialCompleted = completed; }
    int LastSeenPagesCount() const override { return 0; }
    void LastSeenPagesCount(int) override {}
    bool GameCompleted() const override { return false; }
    const std::vector<app::PageID>& OpenedGifts() const override { return gifts; }
    bool IsUnlocked(story::LevelID) const override { return true; }
    bool IsUnlocked(story::Story) const override { return true; }
    bool IsUnlocked(app::PageID) const override { return true; }
    void Unlock(story::LevelID) override {}
    void Unlock(story::Story) override {}
    void Unlock(app::PageID) override {}
    void OpenGift(app::PageID) override {}
    void UnlockAll() override {}
    void ResetProgress() override {}
    bool IsTrialPeriod() const override { return false; }

private:
    std::vector<app::PageID> gifts;
};

// Records the interstitials played; there is never one to wait for.
class RecordingAds : public monetisation::IAdsSupplier, public engine::Object {
public:
    std::vector<std::string> interstitials;
    bool WasRewardSkipped() const override { return false; }
    bool IsRewardReady(const std::string&) override { return true; }
    engine::Routine PlayReward(std::string) override { co_return; }
    void PlayInterstitial(const std::string& place, std::function<void()> callback) override {
        interstitials.push_back(place);
        if (callback) callback();
    }
    engine::Routine PlayInterstitial(std::string place) override {
        interstitials.push_back(place);
        co_return;
    }
    bool IsInterstitialReady(const std::string&) override { return true; }
};

// The coloring screen of the game over in-test pages, on the recording services,
// pushed over a plain screen ("Album") as the album pushes it. Pages are asset
// keys of `pages`; "broken" cannot be read.
class ColoringFixture : public ::testing::Test {
public:
    static constexpr double FRAME = 1.0 / 64;

    ColoringFixture();
    ~ColoringFixture() override;

    engine::Engine engine;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<screens::ScreenManager> screens = std::make_shared<screens::ScreenManager>();
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<engine::AssetLoader> loader = std::make_shared<engine::AssetLoader>(engine);
    std::shared_ptr<painting::Painter> painter = std::make_shared<painting::Painter>(painting::PainterShaders::Default());
    std::shared_ptr<FakeUserProgress> userProgress = std::make_shared<FakeUserProgress>();
    std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
    std::shared_ptr<platform::RecordingAdvertisingPackage> package = std::make_shared<platform::RecordingAdvertisingPackage>();
    std::shared_ptr<platform::RecordingRegionalSdk> sdk = std::make_shared<platform::RecordingRegionalSdk>();
    std::shared_ptr<platform::RecordingHaptics> haptics = std::make_shared<platform::RecordingHaptics>();
    std::map<std::string, std::shared_ptr<painting::PageData>> pages;
    std::shared_ptr<coloring::Book> book;
    coloring::ColoringScreenParts parts;
    engine::Node* canvas = nullptr;
    std::vector<std::string> events;

    // The book: page 0 "small" (number 1: regions 0, 1, 2; number 2: regions 3, 4 of a 3 x 2 grid),
    // page 1 "three" (numbers of regions {0, 1}, {2}, {3} of a 2 x 2 grid), page 2 "broken",
    // page 3 "four" (one region per number, 2 x 2), page 4 "eight" (one region per number, 4 x 2:
    // more numbers than the palette strip shows at once).
    void Build();
    coloring::ColoringController& Controller() const { return *parts.controller; }
    coloring::ColoringScreenController& Screen() const { return *parts.screen; }
    // Pushes the coloring screen with a request for the page and lets it load.
    std::shared_ptr<coloring::ColoringRequest> Open(int page, int frames = 32);
    void Step(int frames = 1);
    void Run(double seconds);
    // A tap at a normalized page point, through the input layer.
    void Tap(engine::Vec2 page);
    void TapRegion(int region, int columns, int rows) { Tap(TestPage::Center(region, columns, rows)); }
    // A click on the palette button of a number (0-based palette index).
    void PickNumber(int group);
    engine::Vec2 ScreenPointOf(engine::Vec2 page) const;
    std::string TopScreen() const;
    std::string Stored(int page) const { return store->GetString("PageProgress_" + std::to_string(page)); }
    // Records the controller's events in `events`.
    void RecordEvents();

private:
    engine::SubscriptionBag recorded;
};

} // namespace coloring_test
