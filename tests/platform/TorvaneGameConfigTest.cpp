/*
 * Checks how loosely typed remote values become gameplay settings, and how several flags combine
 * into answers such as AlbumUnlock and DailyGifts. Values reach FromRemote from a RemoteConfig
 * filled by With or from a services file, and Read fetches them from an advertising package. Each
 * field is converted on its own, so a missing or unusable value falls back to that field's
 * default. The last test keeps the album variants of the services file in step with the main one.
 */
#include "platform/TorvaneGameConfig.h"

#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RemoteConfig.h"
#include "platform/ServicesConfig.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <sstream>

using platform::AlbumUnlock;
using platform::TorvaneGameConfig;
using platform::RemoteConfig;

namespace {

// Sets only the given keys, so the fields of all other keys keep their defaults.
TorvaneGameConfig With(std::initializer_list<std::pair<const char*, nlohmann::json>> values) {
    RemoteConfig remote;
    for (const auto& [key, value] : values) remote.Set(key, value);
    return TorvaneGameConfig::FromRemote(remote);
}

// Uses EXPECT throughout, so one run shows all the fields that differ and not just the first.
void ExpectDefaults(const TorvaneGameConfig& c) {
    EXPECT_EQ(c.gameplay_storyline, 0);
    EXPECT_EQ(c.gameplay_stars_unlocked, 0);
    EXPECT_EQ(c.gameplay_speed, 1.0f);
    EXPECT_EQ(c.gameplay_rewardless, 0);
    EXPECT_EQ(c.gameplay_trial_levels, 0);
    EXPECT_EQ(c.gameplay_album, 1);
    EXPECT_EQ(c.gameplay_daily_gifts, 0);
    EXPECT_EQ(c.gameplay_album_after_completion, 0);
    EXPECT_EQ(c.gameplay_unlock_gifts_after, 1);
}

} // namespace

TEST(TorvaneGameConfig, AnEmptyConfigurationGivesTheDefaults) {
    const auto config = TorvaneGameConfig::FromRemote(RemoteConfig{});
    ExpectDefaults(config);
    EXPECT_EQ(config.gameplay_storyline, 0);
    EXPECT_FALSE(config.Rewardless());
    EXPECT_EQ(config.AlbumUnlock(), AlbumUnlock::ByLevels);
    EXPECT_FALSE(config.DailyGifts());
}

TEST(TorvaneGameConfig, TheGamesServicesFileCarriesTheDefaultsWithStarsOn) {
    const auto services = platform::ServicesConfig::Load(std::filesystem::path(GAME_CONTENT_DIR) / "config" / "services.json");
    ASSERT_TRUE(services.problems.empty());
    auto shipped = TorvaneGameConfig::FromRemote(services.advertising.remoteConfig);
    // The album unlocks with the levels, and the levels carry stars.
    EXPECT_EQ(shipped.gameplay_stars_unlocked, 1);
    EXPECT_EQ(shipped.AlbumUnlock(), AlbumUnlock::ByLevels);
    // Stars are the one intended difference from the defaults. With them set back to 0, the shared
    // check covers the remaining fields.
    shipped.gameplay_stars_unlocked = 0;
    ExpectDefaults(shipped);
}

TEST(TorvaneGameConfig, AlbumFlagsTakeNoAlbumThenDailyGiftsThenCompletion) {
    struct Case {
        int album, dailyGifts, afterCompletion;
        AlbumUnlock unlock;
        bool dailyGiftsOn;
    };
    // The flags have an order of precedence. An album of 0 beats the rest and switches daily gifts
    // off too, as in {0, 1, 1}; then daily gifts beat completion, as in {1, 1, 1}. Any value other
    // than 0 counts as on, which {2, -1, 0} shows.
    const Case cases[] = {
        {1, 0, 0, AlbumUnlock::ByLevels, false},         {1, 1, 1, AlbumUnlock::ByDailyGifts, true},
        {1, 0, 1, AlbumUnlock::ByGameCompletion, false}, {0, 1, 1, AlbumUnlock::NotAvailable, false},
        {2, -1, 0, AlbumUnlock::ByDailyGifts, true},     {0, 0, 0, AlbumUnlock::NotAvailable, false},
    };
    for (const auto& c : cases) {
        const auto config = With({{"gameplay_album", c.album},
                                  {"gameplay_daily_gifts", c.dailyGifts},
                                  {"gameplay_album_after_completion", c.afterCompletion}});
        EXPECT_EQ(config.AlbumUnlock(), c.unlock) << c.album << c.dailyGifts << c.afterCompletion;
        EXPECT_EQ(config.DailyGifts(), c.dailyGiftsOn) << c.album << c.dailyGifts << c.afterCompletion;
    }
    EXPECT_TRUE(With({{"gameplay_rewardless", 2}}).Rewardless());
}

TEST(TorvaneGameConfig, ValuesArriveAsNumbersTextsOrFlags) {
    struct Case {
        nlohmann::json value;
        int trialLevels;
        float speed;
    };
    // Each value goes into a whole number field with default 0 and a speed with default 1, and
    // each decides for itself. "0.5" is no whole number but a valid speed, 1e12 overflows only the
    // int, and 1e300 overflows both. A negative speed is refused while 0 is kept, and a leading
    // space spoils a text.
    const Case cases[] = {
        {3, 3, 3.0f},        {"4", 4, 4.0f},   {2.0, 2, 2.0f},     {true, 1, 1.0f},        {"0.5", 0, 0.5f},
        {1.5, 0, 1.5f},      {"x", 0, 1.0f},   {"", 0, 1.0f},      {" 2", 0, 1.0f},        {1e12, 0, 1e12f},
        {-1, -1, 1.0f},      {0, 0, 0.0f},     {"inf", 0, 1.0f},   {"nan", 0, 1.0f},       {1e300, 0, 1.0f},
    };
    for (const auto& c : cases) {
        const auto config = With({{"gameplay_trial_levels", c.value}, {"gameplay_speed", c.value}});
        EXPECT_EQ(config.gameplay_trial_levels, c.trialLevels) << c.value.dump();
        EXPECT_EQ(config.gameplay_speed, c.speed) << c.value.dump();
    }
}

TEST(TorvaneGameConfig, AnUnusableValueIsReportedOncePerRun) {
    std::ostringstream captured;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(captured);
    engine::Log::AddSink(sink);
    // Each round builds a new RemoteConfig, so the record of what was already reported must live
    // outside it.
    for (int i = 0; i < 3; ++i) (void)With({{"gameplay_album", "yes please"}});
    engine::Log::RemoveSink(sink);
    const auto text = captured.str();
    const std::string line = "Remote configuration value \"gameplay_album\" = \"yes please\" is not a whole number; using 1";
    EXPECT_THAT(text, testing::HasSubstr(line));
    // First and last match are the same only if the line occurs once. The check above rules out
    // that both searches found nothing.
    EXPECT_EQ(text.find(line), text.rfind(line));
}

TEST(TorvaneGameConfig, IsReadFromThePackageEachTime) {
    platform::RecordingAdvertisingPackage package;
    EXPECT_EQ(TorvaneGameConfig::Read(package).gameplay_storyline, 0);
    package.SetConfigValue("gameplay_storyline", 1);
    package.SetConfigValue("gameplay_daily_gifts", 1);
    // The values set after the first Read must show up here, and the count of two below confirms
    // that the package was asked both times.
    const auto config = TorvaneGameConfig::Read(package);
    EXPECT_EQ(config.gameplay_storyline, 1);
    EXPECT_TRUE(config.DailyGifts());
    EXPECT_EQ(package.CountOf("GameConfig"), 2u);
}

TEST(TorvaneGameConfig, EveryAlbumModeHasAServicesFileThatDiffersOnlyInTheAlbumFlags) {
    const auto folder = std::filesystem::path(GAME_CONTENT_DIR) / "config";
    // Reads the raw JSON, so the comparison also covers keys that ServicesConfig would turn into
    // settings or problems. Parsing throws if the file cannot be opened.
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    };
    const auto shipped = read(folder / "services.json");
    const std::pair<const char*, AlbumUnlock> modes[] = {{"not-available", AlbumUnlock::NotAvailable},
                                                         {"by-levels", AlbumUnlock::ByLevels},
                                                         {"by-daily-gifts", AlbumUnlock::ByDailyGifts},
                                                         {"by-game-completion", AlbumUnlock::ByGameCompletion}};
    for (const auto& [name, mode] : modes) {
        const auto file = folder / "album-modes" / (std::string(name) + ".json");
        const auto services = platform::ServicesConfig::Load(file);
        EXPECT_TRUE(services.problems.empty()) << name;
        EXPECT_EQ(TorvaneGameConfig::FromRemote(services.advertising.remoteConfig).AlbumUnlock(), mode) << name;
        auto variant = read(file);
        // Overwrites the keys that may differ with the shipped values, so whatever is still
        // unequal is drift. The shipped document is const and its operator[] adds nothing, so all
        // four keys must exist there.
        for (const char* key : {"gameplay_album", "gameplay_daily_gifts", "gameplay_album_after_completion", "gameplay_unlock_gifts_after"}) {
            variant["advertising"]["remoteConfig"][key] = shipped["advertising"]["remoteConfig"][key];
        }
        EXPECT_EQ(variant, shipped) << name << " has drifted from services.json";
    }
}
