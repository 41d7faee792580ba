/*
 * Checks how the engine's time scale follows from three inputs: the game speed, the focus and the
 * number of held pauses. The fixture runs Init as an engine initializer, so the engine has started
 * and the speed is applied before a test body begins. Tests change one input at a time and read
 * the result back from the engine.
 */
#include "progress/ApplicationManager.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using app::ApplicationManager;

namespace {
struct AppFixture : ::testing::Test {
    engine::Engine engine;
    ApplicationManager application{engine};
    AppFixture() {
        // Registered before Start, which runs it; the tests never call Init themselves.
        engine.AddInitializer([this] { application.Init(); });
        engine.Start();
    }
};
struct Host : engine::Component {};
} // namespace

TEST_F(AppFixture, InitAsksForSixtyFramesAndAppliesTheSpeed) {
    EXPECT_EQ(engine.TargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(engine.TimeScale(), 1.0f);
}

TEST_F(AppFixture, FocusLossStopsTimeAndRegainRestoresTheLastSpeed) {
    application.GameSpeed(1.5f);
    engine.SetFocus(false);
    EXPECT_FLOAT_EQ(engine.TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(application.GameSpeed(), 1.5f);
    engine.SetFocus(true);
    EXPECT_FLOAT_EQ(engine.TimeScale(), 1.5f);
}

TEST_F(AppFixture, SpeedSetWhileUnfocusedAppliesAtOnce) {
    engine.SetFocus(false);
    // Losing focus sets the scale to 0 but does not hold it there, so a new speed overrides it; a
    // held pause, tested further down, does hold it.
    application.GameSpeed(2.0f);
    EXPECT_FLOAT_EQ(engine.TimeScale(), 2.0f);
    engine.SetFocus(true);
    EXPECT_FLOAT_EQ(engine.TimeScale(), 2.0f);
}

TEST_F(AppFixture, GameTimeWaitsStandStillWhileUnfocused) {
    engine.Scenes().AddToBuild("S", {});
    auto op = engine.Scenes().LoadSceneAsync("S");
    engine.Step(0.25);
    auto& host = op->GetScene()->CreateNode("h").AddComponent<Host>();
    bool done = false;
    (void)host.StartRoutine([](bool& d) -> engine::Routine {
        // The flag is a parameter because the coroutine's frame keeps its parameters, while
        // captures would die with the temporary lambda.
        co_await engine::WaitSeconds(1.0);
        d = true;
    }(done));
    engine.SetFocus(false);
    // 40 steps of 0.25 are ten real seconds against a wait of one, yet at scale 0 none of them
    // counts.
    for (int i = 0; i < 40; ++i) engine.Step(0.25);
    EXPECT_FALSE(done);
    engine.SetFocus(true);
    // 4 × 0.25 is exactly the one second of game time awaited.
    for (int i = 0; i < 4; ++i) engine.Step(0.25);
    EXPECT_TRUE(done);
}

TEST_F(AppFixture, AHeldPauseOutlastsAFocusRegainAndEndsWithTheLastRelease) {
    application.GameSpeed(1.5f);
    application.HoldPause();
    EXPECT_FLOAT_EQ(engine.TimeScale(), 0.0f);
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_FLOAT_EQ(engine.TimeScale(), 0.0f) << "the focus coming back does not lift the pause";
    application.GameSpeed(2.0f);
    EXPECT_FLOAT_EQ(engine.TimeScale(), 0.0f) << "a new speed waits for the pause to end";

    application.HoldPause();
    application.ReleasePause();
    EXPECT_TRUE(application.IsPaused()) << "one holder is left";
    EXPECT_FLOAT_EQ(engine.TimeScale(), 0.0f);
    application.ReleasePause();
    EXPECT_FALSE(application.IsPaused());
    EXPECT_FLOAT_EQ(engine.TimeScale(), 2.0f);

    // A release too many changes nothing; a pause ended while unfocused leaves the game still until the focus returns.
    application.ReleasePause();
    EXPECT_FLOAT_EQ(engine.TimeScale(), 2.0f);
    application.HoldPause();
    engine.SetFocus(false);
    application.ReleasePause();
    EXPECT_FLOAT_EQ(engine.TimeScale(), 0.0f);
    engine.SetFocus(true);
    EXPECT_FLOAT_EQ(engine.TimeScale(), 2.0f);
}
