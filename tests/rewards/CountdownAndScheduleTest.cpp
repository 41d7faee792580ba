/*
 * Checks the countdown text and the reading of gift schedules from JSON. Schedules are written to
 * a temporary file, loaded through the real loader and then asked by gift index, while faulty ones
 * must raise a content error that points to the offending place. The schedule that ships with the
 * game goes through the same loader.
 */
#include "rewards/CountdownText.h"
#include "rewards/DailyGiftsConfig.h"
#include "rewards/GiftTiming.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using namespace std::chrono_literals;

TEST(GiftCountdown, ShowsHoursOnlyFromAnHourOn) {
    struct Case {
        rewards::TimeSpan remaining;
        const char* text;
    };
    // Fractions of a second are cut off, not rounded, so 59:59.999 stays "59:59". Hours start
    // again after a day, so 25 hours and 2 minutes read "01:02:00". Zero still shows, while any
    // time below it gives an empty text.
    for (const auto& c : {Case{1h + 5s, "01:00:05"}, Case{59min + 59s, "59:59"}, Case{59min + 59s + 999ms, "59:59"}, Case{0s, "00:00"},
                          Case{25h + 2min, "01:02:00"}, Case{-1ms, ""}, Case{-3h, ""}}) {
        EXPECT_EQ(rewards::FormatCountdown(c.remaining), c.text) << c.text;
    }
}

namespace {

// The random part of the name keeps test runs side by side from sharing a file. The stream is a
// temporary, so it is flushed and closed before the path is returned; the caller removes the file.
std::filesystem::path WriteSchedule(const std::string& text) {
    auto file = std::filesystem::temp_directory_path() / ("gifts-" + std::to_string(std::random_device{}()) + ".json");
    std::ofstream(file) << text;
    return file;
}

} // namespace

TEST(GiftSchedule, TheLastEntryServesEveryLaterGift) {
    const auto file = WriteSchedule(R"({"gifts": [{"timerMinutes": 5, "maxPage": 3}, {"timerMinutes": 60, "maxPage": 6}]})");
    auto config = std::make_shared<rewards::DailyGiftsConfig>(rewards::DailyGiftsConfig::Load(file));
    std::filesystem::remove(file);
    rewards::GiftTiming timing(config);
    EXPECT_EQ(timing.GetUnlockTime(0), 5min);
    EXPECT_EQ(timing.GetUnlockTime(1), 60min);
    // Two entries cover all gifts: indexes from 2 on fall back to entry 1.
    EXPECT_EQ(timing.GetUnlockTime(9), 60min);
    EXPECT_EQ(config->Entry(0).MaxPage(), 3);
    EXPECT_EQ(config->Entry(5).MaxPage(), 6);
}

TEST(GiftSchedule, BadSchedulesNameFileAndPlace) {
    struct Case {
        const char* text;
        const char* place;
    };
    for (const auto& c : {Case{R"({"gifts": []})", "/gifts"}, Case{R"({"gifts": [{"timerMinutes": 5, "maxPage": 0}]})", "/gifts/0/maxPage"},
                          Case{R"({"gifts": [{"timerMinutes": -1, "maxPage": 2}]})", "/gifts/0/timerMinutes"},
                          // Past what the clock holds (about 292 years): it would wrap when the timer is armed.
                          Case{R"({"gifts": [{"timerMinutes": 5, "maxPage": 2}, {"timerMinutes": 2147483647, "maxPage": 2}]})", "/gifts/1/timerMinutes"},
                          Case{R"({"gifts": [{"timerMinutes": 5, "maxPages": 2}]})", "/gifts/0/maxPages"}}) {
        const auto file = WriteSchedule(c.text);
        try {
            rewards::DailyGiftsConfig::Load(file);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const engine::ContentError& e) {
            // The place is a path into the JSON, with entries counted from 0. For the misspelt
            // "maxPages" it names the unknown key, not the missing one.
            EXPECT_EQ(e.place, c.place) << e.what();
        }
        std::filesystem::remove(file);
    }
}

TEST(GiftSchedule, TheShippedScheduleLoads) {
    const auto config = rewards::DailyGiftsConfig::Load(std::filesystem::path(GAME_CONTENT_DIR) / "config" / "gifts.json");
    ASSERT_FALSE(config.m_gifts.empty());
    // Ranges that never shrink and exceed the gift's index always leave a page to give.
    for (std::size_t i = 0; i < config.m_gifts.size(); ++i) {
        // Gift i follows i earlier ones, so it needs at least i + 1 pages: the third gift (i = 2)
        // may find two pages taken and needs a range of 3.
        EXPECT_GT(config.m_gifts[i].MaxPage(), static_cast<int>(i));
        if (i > 0) {
            EXPECT_GE(config.m_gifts[i].MaxPage(), config.m_gifts[i - 1].MaxPage());
        }
    }
}
