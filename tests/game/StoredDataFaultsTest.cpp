// The game starts and plays on whatever the data folder holds.

#include "GameFixture.h"

#include "app/GameTexts.h"
#include "engine/store/SqliteSettingsStore.h"
#include "engine/store/StoreHealth.h"
#include "progress/UserProgressTracker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace game_test;

namespace {

// One way for the data folder to be unusable at boot, with the outcome expected of it. The name
// becomes the suffix of the generated test, so it has to be unique in the suite and made of
// letters, digits and underscores.
struct FolderCase {
    const char* name;
    // Spoils the data folder before the game starts; returns the folder the game is given.
    std::function<std::filesystem::path(const std::filesystem::path& data)> spoil;
    bool kept; // whether progress is kept on disk afterwards
};

// Both conditions have to hold in the same check: a start screen on top that does not offer its
// button yet does not count as reached.
bool ReachesStartScreen(GameFixture& f) {
    return f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10);
}

// With the error code, a folder that cannot be opened gives an empty range, so the answer is false
// and nothing is thrown here.
bool HasBrokenCopy(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // Searching backwards from position 0 can match only at the start, so this is a plain
        // starts-with test; whatever follows the dash is free.
        if (entry.path().filename().string().rfind("settings.db.broken-", 0) == 0) return true;
    }
    return false;
}

// A longer number matches too: "Level 2" would be found in "Level 20".
bool HasPrefix(const std::vector<std::string>& texts, const std::string& prefix) {
    for (const auto& t : texts) {
        if (t.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// Waits for a button and clicks it.
void Press(GameFixture& f, const std::string& caption) {
    // A failed ASSERT leaves only this helper: the click is skipped, but the calling test runs on.
    ASSERT_TRUE(f.RunUntil([&] { return f.Button(caption).has_value(); }, 30)) << "no \"" << caption << "\" on " << f.TopScreen();
    f.Click(caption);
}

// Overwrites the start of a page of a database file (pages count from 1), the
// way a bad sector or a stray write spoils one.
void SpoilPage(const std::filesystem::path& file, int page, std::size_t bytes) {
    // Opening for both reading and writing keeps the existing content; output alone would empty
    // the file.
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    char header[100] = {};
    io.read(header, sizeof header);
    // A SQLite file stores its page size big-endian in bytes 16 and 17. The casts keep bytes from
    // 0x80 up from being sign-extended: 0x10 0x00 gives 4096.
    const unsigned raw = static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17]);
    // The value 1 stands for 65536, which does not fit into two bytes.
    const std::streamoff pageSize = raw == 1 ? 65536 : raw;
    // A file that could not be opened or read leaves the header zeroed, and the helper stops here
    // before any write.
    ASSERT_GT(pageSize, 0);
    // Pages count from 1, so with 4096-byte pages page 3 starts at 8192. The seek is also what
    // lets the stream go from reading to writing.
    io.seekp((page - 1) * pageSize);
    io << std::string(bytes, '\xff');
    ASSERT_TRUE(io.good());
}

} // namespace

class SpoiledDataFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SpoiledDataFolder, TheGameStartsAndPlays) {
    GameFixture f;
    f.durableStore = true;
    std::filesystem::create_directories(f.data);
    const auto folder = GetParam().spoil(f.data);
    // The spoiled path may lie below the fixture's own folder, so the original is remembered and
    // the two are swapped only around the boot.
    const auto root = f.data;
    f.data = folder;
    f.Boot();
    f.data = root; // the fixture cleans up the whole tree

    ASSERT_TRUE(ReachesStartScreen(f)) << f.TopScreen();
    auto health = f.game->StoreHealth();
    if (GetParam().kept) {
        // Healthy is expected even though the old database was unusable, because a fresh file has
        // taken its place.
        EXPECT_TRUE(health->Healthy());
        EXPECT_TRUE(HasBrokenCopy(folder)) << "the old file is kept beside the fresh one";
    } else {
        EXPECT_EQ(health->Current(), engine::StoreHealth::Problem::NotKept);
        EXPECT_TRUE(f.RunUntil([&] { return f.ReadsOnScreen(f.game->Texts()->Text(engine::StoreHealth::NOT_KEPT_TEXT)); }, 2)) << "the player is told, on the screen";
    }
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Run for the door").has_value(); }, 30)) << f.TopScreen();
    // A value set now has to be readable in this session in every case, also when nothing reaches
    // the disk.
    f.game->Settings()->SetInt(app::UserProgressTracker::LAST_UNLOCKED_KEY, 1);
    EXPECT_EQ(f.game->Settings()->GetInt(app::UserProgressTracker::LAST_UNLOCKED_KEY), 1);
    if (GetParam().kept) {
        // The game is destroyed first, so that the value read below comes from the file and not
        // from the running game's store.
        f.game.reset();
        engine::SqliteSettingsStore reopened(folder / "settings.db");
        EXPECT_EQ(reopened.GetInt(app::UserProgressTracker::LAST_UNLOCKED_KEY), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SpoiledDataFolder,
    ::testing::Values(FolderCase{"RandomBytes",
                                 [](const std::filesystem::path& data) {
                                     // The temporary stream closes at the end of the statement, so
                                     // all 4096 bytes are in the file before the game boots. They
                                     // lack the header that a SQLite database begins with.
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
                                     // A plain file in the middle of the path makes creating the
                                     // folder fail whatever rights the user running the test has.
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
    // The size limit and the pending state are reached through the concrete store, hence the cast;
    // a different store would give null and stop the test.
    auto store = std::dynamic_pointer_cast<engine::SqliteSettingsStore>(f.game->Settings());
    ASSERT_TRUE(store);
    store->SetSizeLimit(1); // the disk is full from now on
    store->SetString("filler", std::string(50000, 'x'));
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.ReadsOnScreen(f.game->Texts()->Text(engine::StoreHealth::WRITE_FAILED_TEXT)); }, 3));
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Run for the door").has_value(); }, 30)) << f.TopScreen();
    // The write that failed is held back, not dropped, while play continues.
    EXPECT_TRUE(store->WritesPending());

    store->SetSizeLimit(0); // room again
    // A single new write is expected to take the held-back filler along, which leaves nothing
    // pending and the store healthy again.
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
    // The first game has to be gone before the third is constructed on the same folder.
    f.game.reset();
    EXPECT_NO_THROW(app::Game third(options)) << "the lock goes with the game";
}

TEST(StoredDataFaults, AStoreWithADamagedKeyIndexKeepsThePlayersProgressAndTellsThePlayer) {
    GameFixture f;
    f.durableStore = true;
    f.Boot();
    ASSERT_TRUE(ReachesStartScreen(f));
    f.Click("Start");
    Press(f, "Run for the door");
    Press(f, "Hide under the bed");
    Press(f, "Next +100");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && HasPrefix(f.Screen().texts, "Level 2"); }, 10));
    const int coins = f.game->Settings()->GetInt("Panelo_zub_coin");
    // A fresh store would read as zero coins too, so the later comparison proves a rescue only if
    // some were won.
    ASSERT_GT(coins, 0);
    // The game is closed before its file is spoiled, and booted again on the same folder
    // afterwards.
    f.Close();

    // The key index is the third page; every value is still in the table.
    const auto file = f.data / "settings.db";
    SpoilPage(file, 3, 40);
    f.Boot();
    ASSERT_TRUE(ReachesStartScreen(f)) << f.TopScreen();
    const std::string notice = f.game->Texts()->Text(engine::StoreHealth::DAMAGED_TEXT);
    // A text equal to its own key would mean that no translation was found.
    EXPECT_NE(notice, engine::StoreHealth::DAMAGED_TEXT) << "the notice is in the player's language";
    EXPECT_TRUE(f.RunUntil([&] { return f.HasText(notice); }, 3)) << "the player is told";
    EXPECT_TRUE(f.HasText("Coins: " + std::to_string(coins))) << "with the coins won";
    f.Click("Start");
    EXPECT_TRUE(f.RunUntil([&] { return f.TopScreen() == "LevelScreen" && f.HasText("Level: 2"); }, 30))
        << "the game goes on at the second level";
    EXPECT_TRUE(f.game->StoreHealth()->Healthy());
    EXPECT_TRUE(HasBrokenCopy(f.data));
    f.Close();
    engine::SqliteSettingsStore reopened(file);
    // Levels are stored counting from 0, so the stored 1 is the level shown as "Level: 2".
    EXPECT_EQ(reopened.GetInt(app::UserProgressTracker::LAST_UNLOCKED_KEY), 1) << "kept in the fresh file";
    EXPECT_EQ(reopened.GetInt("Panelo_zub_coin"), coins);
}

TEST(StoredDataFaults, EveryStoreNoticeIsInEveryLanguage) {
    for (const auto& language : app::GameTexts::Languages()) {
        const auto texts = app::GameTexts::Load(GAME_CONTENT_DIR, language);
        for (const char* notice : {engine::StoreHealth::DAMAGED_TEXT, engine::StoreHealth::NOT_KEPT_TEXT, engine::StoreHealth::WRITE_FAILED_TEXT})
            EXPECT_TRUE(texts.HasText(notice)) << language << ": " << notice;
    }
}

struct StoredLevelCase {
    const char* name;
    const char* key;
    int value;
};

class StoredLevelOutsideTheContent : public ::testing::TestWithParam<StoredLevelCase> {};

TEST_P(StoredLevelOutsideTheContent, IsPlayedWithinItAndKeptAsStored) {
    GameFixture f;
    // Stored before the boot, so the game meets the odd value as it starts.
    f.store->SetInt(GetParam().key, GetParam().value);
    f.Boot();
    ASSERT_TRUE(ReachesStartScreen(f)) << f.TopScreen();
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "LevelScreen"; }, 30)) << f.TopScreen();
    // The value is brought into range only for playing: a stored 999 must still read 999 once the
    // level is open.
    EXPECT_EQ(f.store->GetInt(GetParam().key), GetParam().value) << "kept until a win replaces it";
}

INSTANTIATE_TEST_SUITE_P(Values, StoredLevelOutsideTheContent,
                         ::testing::Values(StoredLevelCase{"LastUnlockedPastTheEnd", "LastUnlocked", 999},
                                           StoredLevelCase{"LastUnlockedNegative", "LastUnlocked", -5},
                                           StoredLevelCase{"LastPlayedStoryUnknown", "LastPlayedStory", 99},
                                           StoredLevelCase{"LastPlayedStoryNegative", "LastPlayedStory", -5}),
                         [](const auto& info) { return std::string(info.param.name); });
