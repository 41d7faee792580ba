/*
 * Follows daily gifts from arming a countdown, through the wall clock reaching its end, to opening
 * a page that is recorded as given. The manager, timers, store and progress live in one fixture,
 * and time passes just by advancing the manual clock, with no frames needed. The page is drawn
 * from a range, so the tests check that it belongs to a set and is not repeated, not which one it
 * is. The last test puts the starter in front, which arms the first countdown when a level ends.
 */
#include "rewards/DailyGiftsManager.h"
#include "rewards/DailyGiftsStarter.h"
#include "rewards/TimerManager.h"

#include "FakeProgress.h"
#include "coloring/Book.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RemoteConfig.h"
#include "tests/support/ScriptedLevelState.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <set>

using namespace std::chrono_literals;
using app::PageID;

namespace {

// Eight free pages with a reward page at index 1: free page n is book page n + (n >= 1).
std::shared_ptr<coloring::Book> GiftBook() {
    std::vector<coloring::PageMetadata> pages;
    for (int i = 0; i < 9; ++i) pages.emplace_back(fmt::format("p{}", i), 4, i, i == 1);
    return std::make_shared<coloring::Book>(pages);
}

// Builds the schedule in memory, past the loader and its checks, so tests may use ranges that suit
// them.
std::shared_ptr<rewards::DailyGiftsConfig> Schedule(std::vector<rewards::GiftConfig> gifts) {
    auto config = std::make_shared<rewards::DailyGiftsConfig>();
    config->m_gifts = std::move(gifts);
    return config;
}

struct GiftFixture {
    // Declared first and so destroyed last, because the timers are built on it.
    engine::Engine engine;
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
    std::shared_ptr<rewards::TimerManager> timers;
    std::shared_ptr<rewards::DailyGiftsManager> gifts;

    // By default the first gift takes 5 minutes and comes from the first 3 free pages; later ones
    // take 60 minutes and come from the first 6.
    explicit GiftFixture(std::vector<rewards::GiftConfig> schedule = {{5, 3}, {60, 6}}) {
        engine.SetWallClock(clock);
        engine.Start();
        timers = std::make_shared<rewards::TimerManager>(store, engine);
        gifts = std::make_shared<rewards::DailyGiftsManager>(timers, progress, GiftBook(), Schedule(std::move(schedule)));
    }
};

// Gives the book indexes of the first free pages, skipping the reward page at 1: a count of 3
// gives 0, 2 and 3.
std::set<int> FreePages(int count) {
    std::set<int> out;
    for (int n = 0; n < count; ++n) out.insert(n + (n >= 1 ? 1 : 0));
    return out;
}

} // namespace

TEST(DailyGifts, EachGiftComesAfterItsCountdownFromItsRange) {
    GiftFixture f;
    const auto& timer = f.gifts->GiftTimer();
    f.gifts->StartUnlockingNextGift();
    EXPECT_TRUE(timer.IsTicking());
    EXPECT_EQ(timer.GetRemainingTime(), 5min);
    f.clock->Advance(5min);
    // Completion is read from the wall clock, so it holds as soon as the clock has moved.
    ASSERT_TRUE(timer.IsCompleted());
    const auto first = f.gifts->OpenGift();
    ASSERT_TRUE(first);
    EXPECT_TRUE(FreePages(3).count(first->Index())) << first->Index();
    EXPECT_EQ(f.progress->gifts, std::vector<PageID>{*first});
    // Opening disarms the countdown; the next one is armed for the next entry.
    EXPECT_FALSE(timer.IsTicking());
    f.gifts->StartUnlockingNextGift();
    EXPECT_EQ(timer.GetRemainingTime(), 60min);
    // Every later gift: 60 minutes, from the first six free pages not given yet.
    std::set<int> given{first->Index()};
    // Five more gifts after the first use up the range of six, so the set must end equal to the
    // whole range.
    for (int n = 1; n < 6; ++n) {
        f.clock->Advance(60min);
        const auto page = f.gifts->OpenGift();
        ASSERT_TRUE(page);
        EXPECT_TRUE(FreePages(6).count(page->Index())) << page->Index();
        EXPECT_TRUE(given.insert(page->Index()).second) << "given twice: " << page->Index();
        f.gifts->StartUnlockingNextGift();
    }
    EXPECT_EQ(given, FreePages(6));
}

TEST(DailyGifts, NoCountdownOnceEveryFreePageWasGiven) {
    // A range of 100 is far more than the book holds, so it is the eight free pages that run out.
    GiftFixture f({{1, 100}});
    for (int n = 0; n < 8; ++n) {
        f.gifts->StartUnlockingNextGift();
        ASSERT_TRUE(f.gifts->GiftTimer().IsTicking()) << n;
        f.clock->Advance(1min);
        ASSERT_TRUE(f.gifts->OpenGift());
    }
    EXPECT_FALSE(f.gifts->GiftTimer().IsTicking());
    f.gifts->StartUnlockingNextGift();
    EXPECT_FALSE(f.gifts->GiftTimer().IsTicking());
    // The reward page is never a gift.
    EXPECT_EQ(std::count(f.progress->gifts.begin(), f.progress->gifts.end(), PageID(1)), 0);
}

TEST(DailyGifts, ARangeWithNoPageLeftArmsNothingAndSaysSo) {
    // The log is shared by the whole program, so the sink is added for this test and taken out
    // again at its end.
    auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4);
    engine::Log::AddSink(log);
    // The range covers the first two free pages, which are the book pages 0 and 2.
    GiftFixture f({{5, 2}});
    // The album recorded the first two free pages under another rule.
    f.progress->gifts = {PageID(0), PageID(2)};
    f.gifts->StartUnlockingNextGift();
    EXPECT_FALSE(f.gifts->GiftTimer().IsTicking());
    ASSERT_FALSE(log->last_formatted().empty());
    EXPECT_NE(log->last_formatted().back().find("no countdown is armed"), std::string::npos);
    // A countdown armed before the range ran out opens nothing and is disarmed.
    f.progress->gifts = {PageID(0)};
    f.gifts->StartUnlockingNextGift();
    // Takes the last page of the range while the countdown runs, so the gift finds nothing left
    // when it is due.
    f.progress->gifts.push_back(PageID(2));
    f.clock->Advance(5min);
    EXPECT_FALSE(f.gifts->OpenGift());
    EXPECT_FALSE(f.gifts->GiftTimer().IsTicking());
    engine::Log::RemoveSink(log);
}

TEST(DailyGifts, TheStarterArmsTheFirstCountdownAfterTheConfiguredLevel) {
    struct Case {
        int dailyGifts;
        int unlockAfter;
        int endedLevel;
        bool armed;
    };
    // The countdown needs the gifts switched on and an ended level at or past the configured one:
    // with 3 configured, level 2 is too early, while level 5 still arms it. The last case has the
    // gifts switched off.
    for (const auto& c : std::vector<Case>{{1, 1, 0, false}, {1, 1, 1, true}, {1, 3, 2, false}, {1, 3, 5, true}, {0, 1, 4, false}}) {
        // A new fixture for each case, since a countdown armed by one would still be running in
        // the next.
        GiftFixture f;
        auto package = std::make_shared<platform::RecordingAdvertisingPackage>();
        platform::RemoteConfig config;
        config.Set("gameplay_daily_gifts", c.dailyGifts);
        config.Set("gameplay_unlock_gifts_after", c.unlockAfter);
        package->SetGameConfig(config);
        auto state = std::make_shared<ScriptedLevelState>();
        rewards::DailyGiftsStarter starter(f.gifts, f.progress, state, package);
        state->End(c.endedLevel, false);
        EXPECT_EQ(f.gifts->GiftTimer().IsTicking(), c.armed) << c.dailyGifts << " " << c.unlockAfter << " " << c.endedLevel;
    }
    // A running countdown is left as it is.
    GiftFixture f;
    auto package = std::make_shared<platform::RecordingAdvertisingPackage>();
    platform::RemoteConfig config;
    // The unlock level is left unset here, and the end of level 1 is enough to arm the countdown.
    config.Set("gameplay_daily_gifts", 1);
    package->SetGameConfig(config);
    auto state = std::make_shared<ScriptedLevelState>();
    rewards::DailyGiftsStarter starter(f.gifts, f.progress, state, package);
    state->End(1, true);
    f.clock->Advance(2min);
    state->End(2, true);
    // Armed at level 1 with 5 minutes, of which 2 have passed; had level 2 armed it again, 5 would
    // remain.
    EXPECT_EQ(f.gifts->GiftTimer().GetRemainingTime(), 3min);
}
