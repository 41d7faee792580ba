// The game starts and plays on whatever the data folder holds.

#include "GameFixture.h"

#include "engine/store/SqliteSettingsStore.h"
#include "engine/store/StoreHealth.h"
#include "progress/UserProgressTracker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace game_test;

namespace {

struct FolderCase {
    const char* name;
    // Spoils the data folder before the game starts; returns the folder the game is given.
    std::function<std::filesystem::path(const std::filesystem::path& data)> spoil;
    bool kept; // whether progress is kept on disk afterwards
};

bool ReachesStartScreen(GameFixture& f) {
    return f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10);
}

bool HasBrokenCopy(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().rfind("settings.db.broken-", 0) == 0) return true;
    }
    return false;
}

} // namespace

class SpoiledDataFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SpoiledDataFolder, TheGameStartsAndPlays) {
    GameFixture f;
    f.durableStore = true;
    std::filesystem::create_directories(f.data);
    const auto folder = GetParam().spoil(f.data);
    const auto root = f.data;
    f.data = folder;
    f.Boot();
    f.data = root; // the fixture cleans up the whole tree

    ASSERT_TRUE(ReachesStartScreen(f)) << f.TopScreen();
    auto health = f.game->StoreHealth();
    if (GetParam().kept) {
        EXPECT_TRUE(health->Healthy());
        EXPECT_TRUE(HasBrokenCopy(folder)) << "the old file is kept beside the fresh one";
    } else {
        EXPECT_EQ(health->Current(), engine::StoreHealth::Problem::NotKept);
        EXPECT_TRUE(f.RunUntil([&] { return f.ReadsOnScreen(engine::StoreHealth::NOT_KEPT_TEXT); }, 2)) << "the player is told, on the screen";
    }
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Run for the door").has_value(); }, 30)) << f.TopScreen();
    f.game->Settings()->SetInt(app::UserProgressTracker::LAST_UNLOCKED_KEY, 1);
    EXPECT_EQ(f.game->Settings()->GetInt(app::UserProgressTracker::LAST_UNLOCKED_KEY), 1);
    if (GetParam().kept) {
        f.game.reset();
        engine::SqliteSettingsStore reopened(folder / "settings.db");
        EXPECT_EQ(reopened.GetInt(app::UserProgressTracker::LAST_UNLOCKED_KEY), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SpoiledDataFolder,
    ::testing::Values(FolderCase{"RandomBytes",
                                 [](const std::filesystem::path& data) {
                                     std::ofstream(data / "settings.db", std::ios::binary) << std::string(4096, '\x5a');
                                     return data;
                                 },
                                 true},
                      FolderCase{"FolderInPlaceOfTheDatabase",
                                 [](const std::filesystem::path& data) {
                                     std::filesystem::create_directories(data / "settings.db");
                                     return data;
                                 },
                                 true},
                      FolderCase{"FolderThatCannotBeMade",
                                 [](const std::filesystem::path& data) {
                                     std::ofstream(data / "blocker") << "a file";
                                     return data / "blocker" / "story-coloring";
                                 },
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredDataFaults, AWriteThatFailsMidGameIsToldOnceAndPlayGoesOn) {
    GameFixture f;
    f.durableStore = true;
    f.Boot();
    ASSERT_TRUE(ReachesStartScreen(f));
    auto store = std::dynamic_pointer_cast<engine::SqliteSettingsStore>(f.game->Settings());
    ASSERT_TRUE(store);
    store->SetSizeLimit(1); // the disk is full from now on
    store->SetString("filler", std::string(50000, 'x'));
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.ReadsOnScreen(engine::StoreHealth::WRITE_FAILED_TEXT); }, 3));
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Run for the door").has_value(); }, 30)) << f.TopScreen();
    EXPECT_TRUE(store->WritesPending());

    store->SetSizeLimit(0); // room again
    f.game->Settings()->SetInt(app::UserProgressTracker::LAST_UNLOCKED_KEY, 1);
    EXPECT_FALSE(store->WritesPending());
    EXPECT_TRUE(f.game->StoreHealth()->Healthy());
}

TEST(StoredDataFaults, ASecondGameOnTheSameFolderIsToldTheGameIsRunning) {
    GameFixture f;
    f.durableStore = true;
    f.Boot();
    app::GameOptions options;
    options.contentRoot = GAME_CONTENT_DIR;
    options.dataDirectory = f.data;
    options.advertising = f.package;
    options.regional = f.sdk;
    options.haptics = f.haptics;
    EXPECT_THROW(app::Game second(options), engine::AlreadyRunningError);
    f.game.reset();
    EXPECT_NO_THROW(app::Game third(options)) << "the lock goes with the game";
}

struct StoredLevelCase {
    const char* name;
    const char* key;
    int value;
};

class StoredLevelOutsideTheContent : public ::testing::TestWithParam<StoredLevelCase> {};

TEST_P(StoredLevelOutsideTheContent, IsPlayedWithinItAndKeptAsStored) {
    GameFixture f;
    f.store->SetInt(GetParam().key, GetParam().value);
    f.Boot();
    ASSERT_TRUE(ReachesStartScreen(f)) << f.TopScreen();
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "LevelScreen"; }, 30)) << f.TopScreen();
    EXPECT_EQ(f.store->GetInt(GetParam().key), GetParam().value) << "kept until a win replaces it";
}

INSTANTIATE_TEST_SUITE_P(Values, StoredLevelOutsideTheContent,
                         ::testing::Values(StoredLevelCase{"LastUnlockedPastTheEnd", "LastUnlocked", 999},
                                           StoredLevelCase{"LastUnlockedNegative", "LastUnlocked", -5},
                                           StoredLevelCase{"LastPlayedStoryUnknown", "LastPlayedStory", 99},
                                           StoredLevelCase{"LastPlayedStoryNegative", "LastPlayedStory", -5}),
                         [](const auto& info) { return std::string(info.param.name); });
