/*
 * Runs complete game starts over a prepared settings store and checks what the upgrade of stored
 * data leaves behind. A test fills the store, starts and closes the game once or twice, and reads
 * the keys back. The store belongs to the fixture and outlives each game, so a second start sees
 * what the first one wrote, as a relaunch would. The stored AppVersion decides whether there is
 * anything to migrate.
 */
#include "app/Game.h"

#include "engine/store/MemorySettingsStore.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RecordingHaptics.h"
#include "platform/RecordingRegionalSdk.h"
#include "progress/UpgradeManager.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

// A store whose writes of one key fail, as a full disk would.
class FailingStore : public engine::ISettingsStore {
public:
    // Applies to integer writes alone; float and string writes pass through whatever their key.
    std::string failingKey;
    // Tests prepare and inspect values here directly, past the failure.
    engine::MemorySettingsStore inner;
    int GetInt(std::string_view key, int d) const override { return inner.GetInt(key, d); }
    float GetFloat(std::string_view key, float d) const override { return inner.GetFloat(key, d); }
    std::string GetString(std::string_view key, std::string_view d) const override { return inner.GetString(key, d); }
    void SetInt(std::string_view key, int v) override {
        // Thrown before the inner store is touched, so the previous value survives a failed write.
        if (key == failingKey) throw std::runtime_error("disk full");
        inner.SetInt(key, v);
    }
    void SetFloat(std::string_view key, float v) override { inner.SetFloat(key, v); }
    void SetString(std::string_view key, std::string_view v) override { inner.SetString(key, v); }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }
    void DeleteAll() override { inner.DeleteAll(); }
};

struct UpgradeFixture {
    std::shared_ptr<FailingStore> store = std::make_shared<FailingStore>();
    // Removed in the destructor. By then no game is using it, because the game is local to
    // StartGame.
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("upgrade-" + std::to_string(std::random_device{}()));

    ~UpgradeFixture() { std::filesystem::remove_all(data); }

    // Starts the game, lets the main scene start, and closes it again.
    void StartGame() {
        app::GameOptions o;
        o.contentRoot = GAME_CONTENT_DIR;
        o.dataDirectory = data;
        o.settings = store;
        o.advertising = std::make_shared<platform::RecordingAdvertisingPackage>();
        o.regional = std::make_shared<platform::RecordingRegionalSdk>();
        o.haptics = std::make_shared<platform::RecordingHaptics>();
        // Destroyed on return, which is the closing of the game. Checks made after StartGame see
        // the store without a running game.
        app::Game game(o);
        game.Boot();
        game.Step();
        game.Step();
        // A fatal failure in a helper leaves just the helper; the calling test goes on.
        ASSERT_NE(game.MainScene(), nullptr);
    }
};

} // namespace

TEST(StoredDataUpgrade, DataOfAnOlderVersionIsMigratedOnce) {
    UpgradeFixture f;
    auto& s = f.store->inner;
    s.SetString("AppVersion", "1.0.2");
    s.SetInt("LastUnlockedLevel", 4);
    s.SetInt("LastUnlocked", 2);
    // The key really contains the two characters %s. Its value is expected under page 6 after the
    // upgrade.
    s.SetInt("IsPageUnlocked%s", 1);
    f.StartGame();
    // The older key LastUnlockedLevel wins: 2 becomes 4.
    EXPECT_EQ(s.GetInt("LastUnlocked"), 4);
    EXPECT_EQ(s.GetInt("IsPageUnlocked6"), 1);
    // The default of 1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(s.GetInt("CanTrackPages", 1), 0);
    EXPECT_EQ(s.GetString("AppVersion"), app::UpgradeManager::CurrentVersion().ToString());

    // The old keys are never read again once the version is stored.
    s.SetInt("LastUnlockedLevel", 5);
    f.StartGame();
    // A second migration would have brought the 5 over.
    EXPECT_EQ(s.GetInt("LastUnlocked"), 4);
}

TEST(StoredDataUpgrade, AFreshInstallMayTrackPages) {
    UpgradeFixture f;
    // No AppVersion is stored, which makes this a fresh install. The planted 0 proves that the 1
    // below was really written.
    f.store->inner.SetInt("CanTrackPages", 0);
    f.StartGame();
    EXPECT_EQ(f.store->inner.GetInt("CanTrackPages"), 1);
    EXPECT_EQ(f.store->inner.GetString("AppVersion"), app::UpgradeManager::CurrentVersion().ToString());
}

TEST(StoredDataUpgrade, AFailingMigrationRunsAgainAtTheNextStartAndTheGameStillStarts) {
    UpgradeFixture f;
    auto& s = f.store->inner;
    s.SetString("AppVersion", "1.0.2");
    s.SetInt("LastUnlockedLevel", 4);
    // The migration writes this key, so its first run breaks off there.
    f.store->failingKey = "CanTrackPages";
    f.StartGame();
    // The version may move on only after the migration has succeeded. Stored earlier, it would
    // mark the data as upgraded and the next start would skip the rest.
    EXPECT_EQ(s.GetString("AppVersion"), "1.0.2");
    f.store->failingKey.clear();
    f.StartGame();
    // Steps completed before the failure may run a second time, so repeating them has to end in
    // the same values.
    EXPECT_EQ(s.GetInt("LastUnlocked"), 4);
    EXPECT_EQ(s.GetString("AppVersion"), app::UpgradeManager::CurrentVersion().ToString());
}
