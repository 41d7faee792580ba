/*
 * Tests timers that are kept as end times in a settings store and measured against the wall clock,
 * so they run on while no manager exists. Setting or cancelling a timer rewrites the stored text,
 * and a new manager over the same store picks it up again. Completion can be asked at any time,
 * while callbacks for a timer running out come with a frame, so tests advance the clock and then
 * step. The later tests feed damaged or extreme stored text and check that the timers which can be
 * read survive.
 */
#include "rewards/TimerHandle.h"
#include "rewards/TimerManager.h"
#include "rewards/TimerSaver.h"

#include "engine/core/Engine.h"
#include "engine/store/MemorySettingsStore.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using rewards::TimerManager;

namespace {

// 2026-01-01 12:00:00 UTC.
const rewards::DateTime NOON = rewards::DateTime(std::chrono::seconds(1767268800));

// The timer service on a hand-moved wall clock; "closing the game" drops the
// manager and "reopening" makes a new one over the same store.
struct TimerFixture {
    engine::Engine engine;
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>(NOON);
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::unique_ptr<TimerManager> timers;

    TimerFixture() {
        engine.SetWallClock(clock);
        engine.Start();
        Reopen();
    }
    void Reopen() {
        // Drops the old manager before the new one is made. With the assignment alone, both would
        // exist for a moment over the same store.
        timers.reset();
        timers = std::make_unique<TimerManager>(store, engine);
    }
    // Gives the manager a frame in which to raise completions; the manual wall clock does not move
    // with it.
    void Frame() { engine.Step(1.0 / 64); }
};

} // namespace

TEST(Timers, StoreTheirEndTimeAsUtcTicks) {
    TimerFixture f;
    f.timers->SetTimer(1, 0s);
    // Setting the same id again replaces its entry, so the store holds one timer and not two.
    f.timers->SetTimer(1, 30min);
    EXPECT_EQ(f.store->GetString("timersValue"), "{\"m_data\":[{\"m_id\":1,\"m_endTime\":5250714692427387904}]}");
    // The stored end above is 18,000,000,000 ticks later than noon: 30 minutes at ten million
    // ticks a second.
    EXPECT_EQ(rewards::TimerSaver::Encode(NOON), 5250714674427387904LL);
    EXPECT_EQ(rewards::TimerSaver::Decode(5250714674427387904LL), NOON);
}

TEST(Timers, CompleteWhenTheWallClockReachesTheirEnd) {
    TimerFixture f;
    int completions = 0;
    auto sub = f.timers->RegisterCallback(1, [&] { ++completions; }, false);
    f.timers->SetTimer(1, 30min);
    EXPECT_TRUE(f.timers->IsTicking(1));
    EXPECT_FALSE(f.timers->IsCompleted(1));
    f.clock->Advance(29min + 59s);
    f.Frame();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(f.timers->GetRemainingTime(1), std::chrono::seconds(1));
    f.clock->Advance(1s);
    f.Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(f.timers->IsCompleted(1));
    // Reaching the end does not disarm it, and it completes once.
    EXPECT_TRUE(f.timers->IsTicking(1));
    f.Frame();
    EXPECT_EQ(completions, 1);
}

TEST(Timers, RunOnWhileTheGameIsClosed) {
    struct Case {
        std::chrono::minutes closedFor;
        bool completed;
        std::chrono::minutes remaining;
    };
    // A wait of 30 minutes closed for 10 has 20 left; closed for 40 it is 10 minutes over, and the
    // remaining time goes negative instead of stopping at zero.
    for (const Case c : {Case{10min, false, 20min}, Case{40min, true, -10min}}) {
        TimerFixture f;
        f.timers->SetTimer(1, 30min);
        f.timers.reset();
        f.clock->Advance(c.closedFor);
        f.Reopen();
        EXPECT_TRUE(f.timers->IsTicking(1)) << c.closedFor.count();
        EXPECT_EQ(f.timers->IsCompleted(1), c.completed) << c.closedFor.count();
        EXPECT_EQ(f.timers->GetRemainingTime(1), c.remaining) << c.closedFor.count();
        int completions = 0;
        int immediate = 0;
        auto later = f.timers->RegisterCallback(1, [&] { ++completions; }, false);
        // Passing true asks for a call at registration if the timer is already over.
        auto now = f.timers->RegisterCallback(1, [&] { ++immediate; }, true);
        // A timer that ended while closed raises no event; one still running does, when it ends.
        EXPECT_EQ(immediate, c.completed ? 1 : 0);
        // Brings the first case to 40 minutes in all, past its end, so its event comes with the
        // next frame.
        f.clock->Advance(30min);
        f.Frame();
        EXPECT_EQ(completions, c.completed ? 0 : 1) << c.closedFor.count();
    }
}

TEST(Timers, CancelledTimersAreForgotten) {
    TimerFixture f;
    // The fixture owns the manager, so the handle's shared pointer gets a deleter that does
    // nothing.
    rewards::TimerHandle handle(std::shared_ptr<rewards::ITimerTracker>(f.timers.get(), [](auto*) {}), 1);
    int completions = 0;
    auto sub = handle.RegisterCallback([&] { ++completions; }, false);
    handle.SetTimer(30min);
    // With true, cancelling a running timer raises its callback at once, without waiting for a
    // frame.
    handle.CancelTimer(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.IsTicking());
    EXPECT_FALSE(handle.IsCompleted());
    EXPECT_EQ(f.store->GetString("timersValue"), "{\"m_data\":[]}");
    // A completed timer raises nothing when cancelled.
    handle.SetTimer(0s);
    handle.CancelTimer(true);
    EXPECT_EQ(completions, 1);
    // The cancelled wait never fires.
    handle.SetTimer(1min);
    handle.CancelTimer(false);
    f.clock->Advance(2min);
    f.Frame();
    EXPECT_EQ(completions, 1);
    // From here on the callback is gone, so even a cancel that raises one leaves the count at 1.
    handle.UnregisterCallback(sub);
    handle.SetTimer(1min);
    handle.CancelTimer(true);
    EXPECT_EQ(completions, 1);
    // The handle still points to the manager dropped here, so the checks after it ask the new one.
    f.Reopen();
    EXPECT_FALSE(f.timers->IsTicking(1));
    EXPECT_FALSE(f.timers->IsCompleted(1));
}

TEST(Timers, UnknownTimersAreNeverArmed) {
    TimerFixture f;
    EXPECT_FALSE(f.timers->IsTicking(7));
    EXPECT_FALSE(f.timers->IsCompleted(7));
    // An unknown timer reports more than a century left, so code that compares remaining times
    // does not take it for one that is over.
    EXPECT_GT(f.timers->GetRemainingTime(7), std::chrono::hours(24 * 365 * 100));
}

TEST(Timers, RearmingFromTheCompletionHandlerStartsANewWait) {
    TimerFixture f;
    int completions = 0;
    auto sub = f.timers->RegisterCallback(1, [&] {
        // Rearms inside the callback, after the first completion alone; without the condition the
        // timer would go on for ever. The manager must allow a timer to change while it is raising
        // its completion.
        if (++completions == 1) f.timers->SetTimer(1, 5min);
    }, false);
    f.timers->SetTimer(1, 5min);
    f.clock->Advance(5min);
    f.Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(f.timers->IsCompleted(1));
    f.clock->Advance(5min);
    f.Frame();
    EXPECT_EQ(completions, 2);
}

TEST(Timers, UnreadableStoredTimersStartWithNone) {
    // Cut short, and numbers no timer field can hold (reading 1e300 as an integer was undefined).
    for (const char* stored : {"{\"m_data\":[{\"m_id\":", "{\"m_data\":[{\"m_id\":1e300,\"m_endTime\":5250714674427387904}]}",
                               "{\"m_data\":[{\"m_id\":1,\"m_endTime\":1e300}]}", "{\"m_data\":[{\"m_id\":1,\"m_endTime\":18446744073709551615}]}",
                               "{\"m_data\":[{\"m_id\":4294967297,\"m_endTime\":5250714674427387904}]}"}) {
        TimerFixture f;
        f.store->SetString("timersValue", stored);
        f.Reopen();
        // The id 4294967297 is 2^32 + 1, which cut to 32 bits would become 1 and pass for this
        // timer. The end 18446744073709551615 does not fit a signed 64-bit number.
        EXPECT_FALSE(f.timers->IsTicking(1)) << stored;
        f.timers->SetTimer(1, 1min);
        EXPECT_NE(f.store->GetString("timersValue").find("\"m_id\":1"), std::string::npos) << stored;
    }
}

TEST(Timers, ABadStoredTimerIsSkippedAndCostsTheOthersNothing) {
    TimerFixture f;
    const std::string end = std::to_string(rewards::TimerSaver::Encode(NOON + 20min));
    // Between the two good timers stand a text as id, a missing end, an end out of range and an
    // entry that is not an object.
    f.store->SetString("timersValue", "{\"m_data\":[{\"m_id\":1,\"m_endTime\":" + end + "},{\"m_id\":\"x\",\"m_endTime\":0},{\"m_id\":2}," +
                                          "{\"m_id\":3,\"m_endTime\":1e300},7,{\"m_id\":4,\"m_endTime\":" + end + "}]}");
    f.Reopen();
    EXPECT_TRUE(f.timers->IsTicking(1));
    EXPECT_EQ(f.timers->GetRemainingTime(1), 20min);
    EXPECT_TRUE(f.timers->IsTicking(4));
    EXPECT_FALSE(f.timers->IsTicking(2));
    EXPECT_FALSE(f.timers->IsTicking(3));
    // The next change writes the timers that were read, and only those.
    f.timers->SetTimer(2, 1min);
    f.Reopen();
    EXPECT_EQ(f.timers->GetRemainingTime(1), 20min);
    EXPECT_EQ(f.timers->GetRemainingTime(4), 20min);
    EXPECT_EQ(f.timers->GetRemainingTime(2), 1min);
    // Timer 3 was not read, so its bad end is gone after the rewrite, while timer 2 now has a
    // proper entry.
    EXPECT_EQ(f.store->GetString("timersValue").find("1e300"), std::string::npos);
}

TEST(Timers, EndsStoredBefore1970AreOverAndTheirRemainingTimeCanBeAsked) {
    // 0 ticks (year 1, an end never set) and the earliest instants the clock holds.
    for (const char* endTime : {"4611686018427387904", "0", "4611686018427387905", "5000000000000000000"}) {
        TimerFixture f;
        f.store->SetString("timersValue", std::string("{\"m_data\":[{\"m_id\":1,\"m_endTime\":") + endTime + "}]}");
        f.Reopen();
        EXPECT_TRUE(f.timers->IsCompleted(1)) << endTime;
        // The distance to such an early end may exceed what a time span holds; a difference that
        // wrapped round would come out positive and make the timer look unfinished.
        EXPECT_LT(f.timers->GetRemainingTime(1), 0s) << endTime;
        // Runs a frame as well, so the manager also meets such an end in its regular update.
        f.Frame();
    }
}
