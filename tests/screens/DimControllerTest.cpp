/*
 * Runs a DimController in a real engine with fixed time steps, and reads the alpha of its two
 * full-screen images, its callback counts and whether a tap still reaches a button underneath.
 * Shadow and curtain are driven by counted raise and lower calls, so the tests follow the count as
 * well as the picture. The later tests await the same fades from routines and pin down the frame
 * in which a waiting routine goes on.
 */
#include "screens/DimController.h"
#include "screens/RoutineUtils.h"

#include "UiScene.h"

#include "engine/core/Component.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace screens;
using namespace engine;

namespace {

class DimControllerTest : public ::testing::Test {
protected:
    // Both overlays start transparent and let touches through, so a later block can come only from
    // the controller. Its image references are set here by hand, before a test makes its first
    // call.
    DimControllerTest() {
        shadow.SetAlpha(0);
        shadow.SetRaycastTarget(false);
        curtain.SetAlpha(0);
        curtain.SetRaycastTarget(false);
        dim.m_shadow = Ref<ui::Image>(&shadow);
        dim.m_curtain = Ref<ui::Image>(&curtain);
        subscriptions += below.Clicked.Subscribe([this] { ++clicksBelow; });
    }

    // Whether a tap reaches the button under the overlay.
    bool TapGoesThrough() {
        // Compares with the count before the tap, so earlier taps don't matter. The zero-length
        // step delivers the click without moving a running fade forward.
        const int before = clicksBelow;
        Input::Click({540, 960});
        engine.Step(0);
        return clicksBelow > before;
    }
    // An eighth of a second is exact in binary, so alphas can be compared with plain equality. Two
    // steps complete a fade.
    void Step() { engine.Step(0.125); }

    // The order matters: the members below are built from the engine and the UI scene, so those
    // two must come first.
    Engine engine;
    UiScene ui{engine};
    ui::Button& below = ui.Picture("below", 500, 900, 100, 100).GetNode().AddComponent<ui::Button>();
    ui::Image& curtain = ui.FullScreen("curtain");
    ui::Image& shadow = ui.FullScreen("shadow");
    DimController& dim = engine.Scenes().PersistentScene().CreateNode("Dim").AddComponent<DimController>();
    int clicksBelow = 0;
    SubscriptionBag subscriptions;
};

TEST_F(DimControllerTest, OverlappingShadowsFadeOnceAndEachFinishSetsTheTouchBlocking) {
    int first = 0, second = 0, third = 0, fourth = 0;
    dim.Shadow(true, [&] { ++first; });
    Step();
    EXPECT_EQ(shadow.Alpha(), 0.375f); // the default ease halfway to 0.5
    EXPECT_EQ(first, 0);
    Step();
    EXPECT_EQ(shadow.Alpha(), 0.5f);
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(TapGoesThrough());

    // The count goes from 1 to 2 here and back to 1 with the lowering below. Neither call changes
    // whether the shadow is wanted, so both call back without a step.
    dim.Shadow(true, [&] { ++second; });
    EXPECT_EQ(second, 1) << "already dark: finished at once";
    dim.Shadow(false, [&] { ++third; });
    EXPECT_EQ(third, 1);
    EXPECT_EQ(dim.ShadowCount(), 1);
    Step();
    EXPECT_EQ(shadow.Alpha(), 0.5f) << "still wanted by the first caller";
    EXPECT_TRUE(TapGoesThrough()) << "but the lowering call's finish stopped it blocking";

    // The count reaches 0, so this lowering does fade: two steps from 0.5 down to 0, with the
    // callback at the end of the second.
    dim.Shadow(false, [&] { ++fourth; });
    Step();
    EXPECT_EQ(fourth, 0);
    Step();
    EXPECT_EQ(shadow.Alpha(), 0);
    EXPECT_EQ(fourth, 1);
    EXPECT_TRUE(TapGoesThrough());
}

TEST_F(DimControllerTest, AnUnmatchedLoweringDelaysTheNextFade) {
    dim.Shadow(false);
    EXPECT_EQ(dim.ShadowCount(), -1);
    // The count goes from -1 to 0, which starts no fade. The next raise takes it to 1 and the
    // shadow darkens.
    dim.Shadow(true);
    Step();
    Step();
    EXPECT_EQ(shadow.Alpha(), 0) << "the count is back at 0, not at 1";
    EXPECT_FALSE(TapGoesThrough()) << "yet the raising call blocks touches";
    dim.Shadow(true);
    Step();
    Step();
    EXPECT_EQ(shadow.Alpha(), 0.5f);
    EXPECT_EQ(curtain.Alpha(), 0) << "the curtain counts on its own";
}

TEST_F(DimControllerTest, TheDelayedCurtainWaitsBeforeItsFadeAndCallsBackAfterBoth) {
    int closed = 0;
    // The delay of 0.5 s takes four steps with the alpha still at 0. The fifth step brings the
    // eased halfway value 0.75, the sixth brings 1 and the callback.
    dim.Curtain(true, 0.5f, [&] { ++closed; });
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(curtain.Alpha(), 0);
    Step();
    EXPECT_EQ(curtain.Alpha(), 0.75f);
    EXPECT_EQ(closed, 0);
    Step();
    EXPECT_EQ(curtain.Alpha(), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(TapGoesThrough());

    // Opening without a callback, then closing again at once.
    dim.Curtain(false);
    Step();
    Step();
    EXPECT_EQ(curtain.Alpha(), 0);
    EXPECT_TRUE(TapGoesThrough());
    EXPECT_EQ(shadow.Alpha(), 0);
}

// Adds nothing to Component; it gives the tests something to start routines on.
class RoutineOwner : public Component {};

// Writes into a log when each wait of the dim overlay has ended.
Routine CloseAndOpen(IDimScreen& dim, std::vector<std::string>& log) {
    // With the curtain already closed this finishes at once, yet the wait still costs one
    // resumption, so "closed" is logged in the next step.
    co_await dim.CurtainWait(true);
    log.push_back("closed");
    co_await dim.ShadowWait(true);
    log.push_back("shadowed");
    co_await dim.CurtainWait(false);
    log.push_back("opened");
}

TEST_F(DimControllerTest, WaitingRoutinesGoOnInTheFrameAfterTheCallFinished) {
    std::vector<std::string> log;
    auto& owner = engine.Scenes().PersistentScene().CreateNode("Owner").AddComponent<RoutineOwner>();
    dim.Curtain(true); // a second caller: closing again finishes at once
    Step();
    Step();
    // The curtain is now wanted twice, so the routine's own lowering at the end leaves a count of
    // 1 and starts no opening fade.
    owner.StartRoutine(CloseAndOpen(dim, log));
    EXPECT_TRUE(log.empty()) << "never inside the call that started it";
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(shadow.Alpha(), 0.375f) << "the fade started in the routine phase, so it ran for this whole frame";
    Step();
    EXPECT_EQ(shadow.Alpha(), 0.5f);
    EXPECT_EQ(log.size(), 1u) << "the fade ended in this frame's tween phase, after the routines";
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"closed", "shadowed"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"closed", "shadowed", "opened"})) << "lowering one of two finishes at once";
    EXPECT_EQ(dim.CurtainCount(), 1);
}

Routine AwaitThenLog(Routine wait, std::vector<std::string>& log) {
    // The routine is taken by value and so lives in this coroutine's own frame. The log is only
    // referred to and must outlive the wait.
    co_await wait;
    log.push_back("done");
}

TEST(RoutineUtilsTest, TheRoutineEndsAtTheFirstResumptionAfterTheCallback) {
    Engine engine;
    auto& owner = engine.Scenes().PersistentScene().CreateNode("Owner").AddComponent<RoutineOwner>();
    std::vector<std::string> log;

    auto [late, lateCallback] = RoutineUtils::WaitForCallback();
    owner.StartRoutine(AwaitThenLog(std::move(late), log));
    engine.Step(0.25);
    engine.Step(0.25);
    EXPECT_TRUE(log.empty());
    lateCallback();
    // A second call of the same callback is harmless: the step below adds one entry, not two.
    lateCallback();
    EXPECT_TRUE(log.empty()) << "not inside the callback";
    engine.Step(0.25);
    EXPECT_EQ(log.size(), 1u);

    // Called before anything waits: the routine still passes one resumption.
    auto [early, earlyCallback] = RoutineUtils::WaitForCallback<int>();
    // The value passed is not looked at here; what counts is that the early call is remembered
    // until the routine is started.
    earlyCallback(7);
    owner.StartRoutine(AwaitThenLog(std::move(early), log));
    EXPECT_EQ(log.size(), 1u);
    engine.Step(0.25);
    EXPECT_EQ(log.size(), 2u);
}

} // namespace
