#pragma once

#include "app/Game.h"
#include "engine/store/MemorySettingsStore.h"
#include "frontend/UiSnapshot.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RecordingHaptics.h"
#include "platform/RecordingRegionalSdk.h"

#include <memory>
#include <optional>
#include <string>

namespace game_test {

// The whole game on the recording services, driven the way a player drives it:
// clicks at the buttons' places and key presses, frame by frame.
class GameFixture {
public:
    GameFixture();
    ~GameFixture();

    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<platform::RecordingAdvertisingPackage> package = std::make_shared<platform::RecordingAdvertisingPackage>();
    std::shared_ptr<platform::RecordingRegionalSdk> sdk = std::make_shared<platform::RecordingRegionalSdk>();
    std::shared_ptr<platform::RecordingHaptics> haptics = std::make_shared<platform::RecordingHaptics>();
    // The UTC wall clock the game's real-time timers run on.
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>(std::chrono::system_clock::time_point(std::chrono::hours(491000)));
    std::filesystem::path data;
    std::string language = "en"; // empty: chosen as a real run chooses
    std::string locale;
    // Boots on the game's own settings database in `data` in place of `store`.
    bool durableStore = false;
    // Boots on the offline advertising package and regional SDK of a real run, set up
    // from `servicesFile` (empty: the shipped one), in place of the recording ones.
    bool offlineServices = false;
    std::filesystem::path servicesFile;
    // The baked pages and their book; empty: the game's book holds no pages.
    std::filesystem::path generatedRoot;
    std::unique_ptr<app::Game> game;

    void Boot();
    // Closes the game; the stored data and the data folder stay for the next Boot.
    void Close();
    void Run(double seconds);
    bool RunUntil(const std::function<bool()>& condition, double limit = 60);
    frontend::UiSnapshot Screen() const { return frontend::UiSnapshot::Read(game->GetEngine(), *game->Texts()); }
    std::optional<frontend::UiButton> Button(const std::string& caption) const;
    bool HasText(const std::string& text) const;
    // A label shows these words, mostly opaque and wholly inside the screen: the player can read them.
    bool ReadsOnScreen(const std::string& text) const;
    // Clicks the button through the input layer and lets the frame see it.
    void Click(const std::string& caption);
    std::string TopScreen() const;
};

} // namespace game_test
