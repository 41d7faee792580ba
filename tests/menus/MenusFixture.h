#pragma once

#include "screens/ScreenManager.h"
#include "progress/ApplicationManager.h"
#include "progress/LevelState.h"
#include "progress/UserProgressTracker.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Button.h"
#include "meta/StarServices.h"
#include "monetisation/RegionalEdition.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "screens/IRegionalAdPlacement.h"
#include "screens/ScreenBehaviour.h"
#include "story/LevelLoader.h"
#include "story/LevelProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace menus_test {

// Records what the menus ask of the regional advert coordinator.
class RecordingPlacement : public screens::IRegionalAdPlacement {
public:
    void PushVisible(bool visible) override { calls.push_back(visible ? "PushVisible(true)" : "PushVisible(false)"); }
    void ShowAds_Portrait(const std::string& name, float) override { calls.push_back("ShowAds_Portrait(" + name + ")"); }
    void HideAds(const std::string& name) override { calls.push_back("HideAds(" + name + ")"); }
    std::vector<std::string> calls;
};

// A screen of the main scene that only records its visits.
class RecordingScreen : public screens::ScreenBehaviour {
public:
    // A pop-up lies over the screen below; a full screen replaces it.
    explicit RecordingScreen(std::string id, bool popUp = true)
        : ScreenBehaviour(std::move(id), popUp ? screens::TransitionType::OnlyShow : screens::TransitionType::Simultaneous,
                          popUp ? screens::TransitionType::OnlyHide : screens::TransitionType::Simultaneous) {}
    void Show(screens::RequestPtr request, std::function<void()> callback) override {
        requests.push_back(request);
        ScreenBehaviour::Show(std::move(request), std::move(callback));
    }
    std::vector<screens::RequestPtr> requests;
};

// The main scene's services over a memory store and the recording package,
// a UI canvas, and five story lines (eight levels of ZubStory, three of the
// others; the second level of each is a customisation level) whose level
// scenes register a level.
class MenusFixture : public ::testing::Test {
public:
    MenusFixture();
    ~MenusFixture() override;

    engine::Engine engine;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<screens::ScreenManager> screens = std::make_shared<screens::ScreenManager>();
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<platform::RecordingAdvertisingPackage> package = std::make_shared<platform::RecordingAdvertisingPackage>();
    std::shared_ptr<app::ApplicationManager> application = std::make_shared<app::ApplicationManager>(engine);
    std::shared_ptr<RecordingPlacement> placement = std::make_shared<RecordingPlacement>();
    std::shared_ptr<monetisation::RegionalEdition> regional = std::make_shared<monetisation::RegionalEdition>();
    std::shared_ptr<story::LevelProvider> library;
    std::shared_ptr<story::LevelLoader> loader;
    std::shared_ptr<app::LevelState> state;
    app::UserProgressTracker* progress = nullptr;
    meta::StarServices stars;
    engine::Node* canvas = nullptr;
    RecordingScreen* levelScreen = nullptr;
    RecordingScreen* settingsScreen = nullptr;
    // The level scenes loaded so far, by name.
    std::vector<std::string> loadedScenes;

    void Step(double seconds = 0.25);
    void Run(double seconds, double step = 0.25);
    // Loads a level and waits for it.
    void LoadLevel(story::LevelID level);
    // Unloads the loaded level first.
    void LoadLevelAfterUnload(story::LevelID level);
    // A click at the centre of the button's rectangle, delivered in the next frame.
    void Click(const engine::ui::Button& button);
    void Click(const std::string& path);
    engine::ui::Button& ButtonAt(const std::string& path) const;
    std::string TopScreen() const;
};

} // namespace menus_test
