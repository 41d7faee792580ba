/*
 * Steps an Engine by hand and checks its clocks, focus events, initializers and the order of work
 * inside a frame. Time is counted in whole ticks, with real time and scaled game time kept apart.
 * The phase test lets a component, a routine and four phase subscribers write to one log, whose
 * order is the result.
 */
#include "Fixtures.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Engine, ClocksAdvanceInTicksAndScaleGameTime) {
    Engine engine;
    engine.SetTimeScale(0.5f);
    // 64 steps of 1/64 s make one real second and, at scale 0.5, half a second of game time; a
    // single step is then 1/128 s of game time.
    for (int i = 0; i < 64; ++i) engine.Step(1.0 / 64);
    EXPECT_EQ(engine.Time().frame, 64);
    EXPECT_EQ(engine.Time().realTime, TICKS_PER_SECOND);
    EXPECT_EQ(engine.Time().gameTime, TICKS_PER_SECOND / 2);
    EXPECT_NEAR(engine.Time().DeltaTime(), 1.0f / 128, 1e-6);
    EXPECT_THROW(engine.SetTimeScale(-1), ArgumentOutOfRangeError);
}

TEST(Engine, LongRunsDoNotDrift) {
    Engine engine;
    // Ten minutes at 60 frames per second.
    for (int i = 0; i < 36000; ++i) engine.Step(1.0 / 60);
    // 36000 steps of 1/60 s make 600 s. The tolerance leaves under 30 ns of error per step, so
    // rounding each step separately to a coarse unit would show.
    EXPECT_NEAR(engine.Time().RealSeconds(), 600.0, 0.001);
}

TEST(Engine, FocusChangesAreAnnouncedOnce) {
    Engine engine;
    std::vector<bool> seen;
    auto sub = engine.FocusChanged.Subscribe([&](bool f) { seen.push_back(f); });
    engine.SetFocus(false);
    engine.SetFocus(false);
    engine.SetFocus(true);
    // The repeated false is not announced.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(Engine, InitializersRunOnceAtStart) {
    Engine engine;
    int runs = 0;
    engine.AddInitializer([&] { ++runs; });
    engine.Start();
    engine.Start();
    EXPECT_EQ(runs, 1);
}

TEST(Engine, FramePhasesRunInOrder) {
    std::vector<std::string> log;
    // Declared after log, so the engine and its components go before the log they write to.
    EngineFixture f;
    struct Phased : Component {
        std::vector<std::string>* log;
        void Update() override { log->push_back("update"); }
        void LateUpdate() override { log->push_back("late"); }
    };
    auto& c = f.scene->CreateNode("n").AddComponent<Phased>();
    c.log = &log;
    f.Frames(1); // Start frame
    // Drops the entries of the component's first frame.
    log.clear();
    // The subscriptions are kept in variables because a handler is disconnected as soon as its
    // Subscription is destroyed.
    auto s1 = f.engine.Phase(FramePhase::Input).Subscribe([&](const FrameTime&) { log.push_back("input"); });
    auto s2 = f.engine.Phase(FramePhase::Tweens).Subscribe([&](const FrameTime&) { log.push_back("tweens"); });
    auto s3 = f.engine.Phase(FramePhase::Timelines).Subscribe([&](const FrameTime&) { log.push_back("timelines"); });
    auto s4 = f.engine.Phase(FramePhase::Render).Subscribe([&](const FrameTime&) { log.push_back("render"); });
    (void)c.StartRoutine([](std::vector<std::string>& l) -> Routine {
        // The log comes in as a parameter because a capture would live in the lambda object, which
        // is gone by the time the routine resumes.
        co_await NextFrame();
        l.push_back("routine");
    }(log));
    f.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "update", "routine", "tweens", "timelines", "late", "render"}));
}
