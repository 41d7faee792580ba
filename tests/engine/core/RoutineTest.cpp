/*
 * Starts routines on a Host component and checks at which frame each one resumes, ends or is
 * stopped. The helper coroutines write into logs, flags and counters that the test owns and passes
 * by reference, so the order of the entries shows the order of execution. A typical test looks at
 * the state right after StartRoutine, then steps frames through the fixture and looks again.
 * Counted::live is static and shared by tests, so those that use it rely on it being back at zero
 * when they begin.
 */
#include "Fixtures.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts live instances, to prove that stopping a routine runs the destructors of its locals.
struct Counted {
    static inline int live = 0;
    Counted() { ++live; }
    // Copies count too: each copy runs a destructor of its own, which would otherwise take the
    // count below zero.
    Counted(const Counted&) { ++live; }
    ~Counted() { --live; }
};

// The entry comes before the wait, so n entries need n frames before "done". With n = 2: frame0 at
// the start, frame1 after one frame, done after two.
Routine Frames(std::vector<std::string>& log, int n) {
    for (int i = 0; i < n; ++i) {
        log.push_back("frame" + std::to_string(i));
        co_await NextFrame();
    }
    log.push_back("done");
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame();
    log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    // Awaiting the Routine itself runs the child as part of this one; no Host starts it
    // separately.
    co_await Child(log);
    log.push_back("parent end");
}

Routine HoldsCounted(int& resumed) {
    // The local lives in the suspended coroutine's frame, so it is destroyed only when the routine
    // ends or that frame is destroyed.
    Counted c;
    co_await WaitSeconds(100);
    ++resumed;
}

Routine Throws() {
    // The wait moves the throw into a later frame; without it the error would come out of
    // StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

} // namespace

TEST(Routine, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    EngineFixture f;
    auto& host = f.scene->CreateNode("h").AddComponent<Host>();
    std::vector<std::string> log;
    auto handle = host.StartRoutine(Frames(log, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"frame0"}));
    EXPECT_TRUE(handle.IsRunning());
    f.Frames(1);
    EXPECT_EQ(log.back(), "frame1");
    f.Frames(1);
    EXPECT_EQ(log.back(), "done");
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, NestedRoutineRunsInlineAndHandsBack) {
    EngineFixture f;
    auto& host = f.scene->CreateNode("h").AddComponent<Host>();
    std::vector<std::string> log;
    (void)host.StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    f.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST(Routine, GameSecondsStandStillAtTimeScaleZeroRealSecondsDoNot) {
    EngineFixture f;
    auto& host = f.scene->CreateNode("h").AddComponent<Host>();
    bool game = false, real = false;
    (void)host.StartRoutine([](bool& done) -> Routine {
        // The flag is a parameter, not a capture. Parameters are kept in the coroutine's frame,
        // while captures belong to the lambda object, a temporary that is gone after this
        // statement.
        co_await WaitSeconds(0.5);
        done = true;
    }(game));
    (void)host.StartRoutine([](bool& done) -> Routine {
        co_await WaitRealSeconds(0.5);
        done = true;
    }(real));
    f.engine.SetTimeScale(0);
    // Eight frames of 0.25 s are 2 s of real time, well past the 0.5 s wait, while game time gains
    // 2 x 0 = 0.
    f.Frames(8);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    f.engine.SetTimeScale(1);
    f.Frames(1);
    EXPECT_FALSE(game); // 0.25 s of game time so far
    f.Frames(1);
    EXPECT_TRUE(game);
}

TEST(Routine, ZeroSecondWaitStillWaitsForTheNextFrame) {
    EngineFixture f;
    auto& host = f.scene->CreateNode("h").AddComponent<Host>();
    bool done = false;
    (void)host.StartRoutine([](bool& d) -> Routine {
        co_await WaitSeconds(0);
        d = true;
    }(done));
    EXPECT_FALSE(done);
    f.Frames(1);
    EXPECT_TRUE(done);
}

TEST(Routine, WaitUntilAndAwaitingAnotherRoutine) {
    EngineFixture f;
    auto& host = f.scene->CreateNode("h").AddComponent<Host>();
    bool flag = false;
    std::vector<std::string> log;
    auto waiter = host.StartRoutine([](bool& fl, std::vector<std::string>& l) -> Routine {
        // As a named local the condition lives in the coroutine's frame, so it stays valid for the
        // whole wait even if the wait only refers to it.
        auto raised = [&fl] { return fl; };
        co_await WaitUntil(raised);
        l.push_back("condition");
    }(flag, log));
    (void)host.StartRoutine([](RoutineHandle other, std::vector<std::string>& l) -> Routine {
        // Awaiting a handle waits for a routine that already runs on its own, unlike awaiting a
        // Routine, which runs it inline.
        co_await other;
        l.push_back("after other");
    }(waiter, log));
    f.Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    f.Frames(1);
    // The awaited routine comes first in the frame's order, so its end is seen in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"condition", "after other"}));
}

TEST(Routine, CallbackWaitResumesAtTheNextStepNeverInsideTheCallback) {
    EngineFixture f;
    auto& host = f.scene->CreateNode("h").AddComponent<Host>();
    std::function<void()> pending;
    bool resumed = false;
    (void)host.StartRoutine([](std::function<void()>& p, bool& r) -> Routine {
        auto keep = [&p](std::function<void()> done) { p = std::move(done); };
        co_await WaitForCallback(keep);
        r = true;
    }(pending, resumed));
    // The starter has already run inside StartRoutine and stored the completion function. This
    // must be an ASSERT, since calling an empty std::function below would throw.
    ASSERT_TRUE(pending);
    f.Frames(2);
    EXPECT_FALSE(resumed);
    pending();
    EXPECT_FALSE(resumed);
    f.Frames(1);
    EXPECT_TRUE(resumed);

    // A callback called synchronously by the starter still resumes only in the frame loop.
    bool syncResumed = false;
    (void)host.StartRoutine([](bool& r) -> Routine {
        auto callAtOnce = [](std::function<void()> done) { done(); };
        co_await WaitForCallback(callAtOnce);
        r = true;
    }(syncResumed));
    EXPECT_FALSE(syncResumed);
    f.Frames(1);
    EXPECT_TRUE(syncResumed);
}

TEST(Routine, StoppedOrOwnerDestroyedNeverResumesAndRunsDestructors) {
    EngineFixture f;
    Node& node = f.scene->CreateNode("h");
    auto& host = node.AddComponent<Host>();
    int resumed = 0;
    auto a = host.StartRoutine(HoldsCounted(resumed));
    (void)host.StartRoutine(HoldsCounted(resumed));
    EXPECT_EQ(Counted::live, 2);
    host.StopRoutine(a);
    EXPECT_EQ(Counted::live, 1);
    EXPECT_FALSE(a.IsRunning());
    // The count is read only after a frame has run, so Destroy need not take effect at once.
    f.engine.Destroy(node);
    f.Frames(1);
    EXPECT_EQ(Counted::live, 0);
    // At this scale a 0.25 s frame is 25 s of game time, so ten frames make 250 s and would end
    // the 100 s wait of any routine still alive.
    f.engine.SetTimeScale(100);
    f.Frames(10);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(f.engine.Routines().WaitingCount(), 0u);
}

TEST(Routine, DeactivatingTheNodeStopsItsRoutines) {
    EngineFixture f;
    Node& node = f.scene->CreateNode("h");
    auto& host = node.AddComponent<Host>();
    int resumed = 0;
    auto h = host.StartRoutine(HoldsCounted(resumed));
    node.SetActive(false);
    // No frame is stepped in between: deactivation has to stop the routine and destroy its locals
    // before SetActive returns.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Counted::live, 0);
}

TEST(Routine, ARoutineMayStopItself) {
    EngineFixture f;
    auto& host = f.scene->CreateNode("h").AddComponent<Host>();
    RoutineHandle self;
    int after = 0;
    self = host.StartRoutine([](Host& h, RoutineHandle& me, int& a) -> Routine {
        // The handle is passed by reference and assigned only when StartRoutine returns. This wait
        // makes sure that has happened before the routine uses it.
        co_await NextFrame();
        h.StopRoutine(me);
        co_await NextFrame();
        ++a;
    }(host, self, after));
    f.Frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(self.IsRunning());
}

TEST(Routine, ErrorsEscapeToWhoeverRunsTheFrame) {
    EngineFixture f;
    auto& host = f.scene->CreateNode("h").AddComponent<Host>();
    (void)host.StartRoutine(Throws());
    EXPECT_THROW(f.Frames(1), std::runtime_error);
    // The failed routine is gone after its error, so the next frame does not throw again.
    EXPECT_NO_THROW(f.Frames(1));
    EXPECT_THROW((void)host.StartRoutine([]() -> Routine {
        throw std::logic_error("at once");
        // Never reached, but it makes the lambda a coroutine. Without it the lambda would be a
        // plain function that throws before StartRoutine is even called.
        co_return;
    }()),
                 std::logic_error);
}

namespace {
struct Countdown : IStepSequence {
    int left;
    explicit Countdown(int n) : left(n) {}
    // Returns true while steps remain. From 3, the calls leave 2 (true), 1 (true) and 0 (false),
    // and the false result ends the wait in that same frame.
    bool Step() override { return --left > 0; }
};
} // namespace

TEST(Routine, StepSequenceIsSteppedOncePerFrameStartingAtOnce) {
    EngineFixture f;
    auto& host = f.scene->CreateNode("h").AddComponent<Host>();
    auto seq = std::make_shared<Countdown>(3);
    bool done = false;
    (void)host.StartRoutine([](std::shared_ptr<Countdown> s, bool& d) -> Routine {
        co_await StepEachFrame(s);
        d = true;
    }(seq, done));
    EXPECT_EQ(seq->left, 2);
    f.Frames(1);
    EXPECT_EQ(seq->left, 1);
    EXPECT_FALSE(done);
    f.Frames(1);
    EXPECT_EQ(seq->left, 0);
    EXPECT_TRUE(done);
}

TEST(Routine, OnlyWaitsThatTimeEndsCountAsTimed) {
    EngineFixture f;
    auto& host = f.scene->CreateNode("h").AddComponent<Host>();
    bool go = false;
    auto condition = [&go] { return go; };
    (void)host.StartRoutine([](auto& c) -> Routine { co_await WaitUntil(c); }(condition));
    (void)host.StartRoutine([]() -> Routine { co_await WaitSeconds(0.5); }());
    (void)host.StartRoutine([]() -> Routine { co_await NextFrame(); }());
    f.Frames(1);
    // The NextFrame routine has ended by now. The condition and the 0.5 s wait are left, and only
    // the latter is timed.
    EXPECT_EQ(f.engine.Routines().WaitingCount(), 2u);
    EXPECT_EQ(f.engine.Routines().TimedWaitCount(), 1u);
    f.engine.SetTimeScale(100);
    f.Frames(2);
    EXPECT_EQ(f.engine.Routines().TimedWaitCount(), 0u);
    EXPECT_EQ(f.engine.Routines().WaitingCount(), 1u);
}

// What a driver may skip: the time until the first timed wait ends, on its own
// clock at the time scale; nothing while a wait goes on by frames.
TEST(Routine, TheTimeUntilTheFirstTimedWaitEndsIsWhatMayBeSkipped) {
    EngineFixture f;
    auto& host = f.scene->CreateNode("h").AddComponent<Host>();
    auto& runner = f.engine.Routines();
    bool go = false;
    auto condition = [&go] { return go; };
    (void)host.StartRoutine([](auto& c) -> Routine { co_await WaitUntil(c); }(condition));
    f.Frames(1);
    EXPECT_EQ(runner.RealTicksUntilTimedWake(1), std::nullopt) << "a condition is not timed";
    (void)host.StartRoutine([]() -> Routine { co_await WaitSeconds(2); }());
    (void)host.StartRoutine([]() -> Routine { co_await WaitRealSeconds(3); }());
    f.engine.Step(0); // the waits start at the same time
    // The nearer of 2 s and 3 s. The condition wait is still pending and does not hold the answer
    // back.
    EXPECT_EQ(runner.RealTicksUntilTimedWake(1), SecondsToTicks(2));
    EXPECT_EQ(runner.RealTicksUntilTimedWake(0.5), SecondsToTicks(3)) << "half speed: the game wait takes 4 s";
    EXPECT_EQ(runner.RealTicksUntilTimedWake(0), SecondsToTicks(3)) << "paused: only the unscaled wait ends";
    f.engine.Step(1.5);
    // 1.5 s have passed on both clocks: the game wait has 2 - 1.5 = 0.5 s left, the real one 1.5
    // s.
    EXPECT_EQ(runner.RealTicksUntilTimedWake(1), SecondsToTicks(0.5));
    (void)host.StartRoutine([]() -> Routine { co_await NextFrame(); }());
    EXPECT_EQ(runner.RealTicksUntilTimedWake(1), std::nullopt) << "a frame wait sees every frame";
    // A step of zero length still counts as a frame: it ends the NextFrame wait but moves no
    // clock, so the 0.5 s is unchanged.
    f.engine.Step(0);
    EXPECT_EQ(runner.RealTicksUntilTimedWake(1), SecondsToTicks(0.5));
}
