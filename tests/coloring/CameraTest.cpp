/*
 * Tests the camera of the colouring page: first the bare clamping arithmetic, then the pinch
 * controller driven by simulated input. The fixture builds a small canvas with a viewport and a
 * picture, and advances the engine in fixed frames. Input and flights set the pilot's target,
 * while the visible scale and position follow over later frames. Many tests therefore check the
 * target one frame after the input and the picture about a second later.
 */
#include "coloring/PilotMath.h"
#include "coloring/PinchController.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

using coloring::AutopilotStyle;
using coloring::PilotMath;
using coloring::PinchController;
using engine::Vec2;

TEST(PilotMath, ElasticClampGrowsWithTheSquareRootOfThePull) {
    // 110 lies 10 past the limit of 100; with elasticity 100 the overshoot is the root of 10 x
    // 100, about 31.6, giving 131.6.
    EXPECT_NEAR(PilotMath::ElasticClamp(110, 0, 100, 100), 100 + std::sqrt(1000.0f), 1e-3);
    EXPECT_NEAR(PilotMath::ElasticClamp(-10, 0, 100, 100), -std::sqrt(1000.0f), 1e-3);
    EXPECT_EQ(PilotMath::ElasticClamp(40, 0, 100, 100), 40);
    // A picture 800 wide behind a viewport 400 wide has 400 to spare, so its centre may move 200
    // to either side.
    const engine::ui::Rect free = PilotMath::GetFreeMoveRect({-400, -400, 800, 800}, {-200, -200, 400, 400});
    EXPECT_EQ(free, engine::ui::Rect(-200, -200, 400, 400));
    // Each axis is clamped alone: 300 is cut to 200, while -50 is within the range and stays.
    EXPECT_EQ(PilotMath::Clamp({300, -50}, free), Vec2(200, -50));
}

namespace {

// A 400 x 400 viewport at the centre of a 1080 x 1920 screen, the picture its child.
struct CameraTest : ::testing::Test {
    // A power of two is exact in binary, so adding up frame times brings in no rounding error.
    static constexpr double FRAME = 1.0 / 64;
    engine::Engine engine;
    PinchController* pinch = nullptr;
    engine::ui::RectTransform* picture = nullptr;
    const Vec2 centre{540, 960};

    CameraTest() {
        engine::Input::SetScreenSize({1080, 1920});
        engine.Scenes().AddToBuild("Main", {});
        engine.Start();
        auto& canvas = engine.Scenes().PersistentScene().CreateNode("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<engine::ui::RectTransform>();
        auto& viewport = engine::ui::Layout::Picture(canvas, "Viewport", 540, 960, 400, 400);
        // The node stays inactive until the controller's fields are set, so that the controller
        // first becomes active fully configured. Activating it earlier would let it start without
        // its picture and limits.
        viewport.GetNode().SetActive(false);
        picture = &viewport.GetNode().CreateChild("Picture").AddComponent<engine::ui::RectTransform>();
        picture->SetSizeDelta({400, 400});
        pinch = &viewport.GetNode().AddComponent<PinchController>();
        pinch->m_transform = engine::Ref<engine::ui::RectTransform>(picture);
        pinch->m_scrollRect = viewport.GetRectTransform().GetRect();
        pinch->m_maxScale = 2;
        // The second value is the elasticity for position and the third the one for scale; the
        // expected overshoots below are worked out from them.
        pinch->m_elasticity = {0.1f, 100, 0.5f};
        viewport.GetNode().SetActive(true);
        // Gives the new components one frame before a test sends input.
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(FRAME);
    }
};

} // namespace

TEST_F(CameraTest, APinchThatDoublesTheFingerDistanceAsksForTwiceTheScale) {
    engine::Input::Press(centre + Vec2{-50, 0}, 0);
    engine::Input::Press(centre + Vec2{50, 0}, 1);
    Step();
    engine::Input::Move(centre + Vec2{-100, 0}, 0);
    engine::Input::Move(centre + Vec2{100, 0}, 1);
    Step();
    // The fingers go from 100 to 200 apart, a ratio of 2. The target jumps there within the frame;
    // the visible scale needs the frames that follow.
    EXPECT_FLOAT_EQ(pinch->GetPilot()->TargetScale, 2.0f);
    Step(60);
    EXPECT_NEAR(pinch->CurrentScale(), 2.0f, 0.01f) << "smoothed towards the target";
    EXPECT_NEAR(picture->LocalPosition().x, 0, 1) << "the point between the fingers stays in place";

    // Pulled past the largest scale, it overshoots by the rubber band and settles back on release.
    engine::Input::Move(centre + Vec2{-300, 0}, 0);
    engine::Input::Move(centre + Vec2{300, 0}, 1);
    Step();
    // Now 600 apart, six times the starting distance and 4 over the largest scale of 2. The root
    // of 4 x 0.5 adds about 1.41, so the target is 3.41.
    EXPECT_NEAR(pinch->GetPilot()->TargetScale, 2 + std::sqrt(4.0f * 0.5f), 1e-3);
    engine::Input::Release(centre + Vec2{-300, 0}, 0);
    engine::Input::Release(centre + Vec2{300, 0}, 1);
    Step();
    EXPECT_FLOAT_EQ(pinch->GetPilot()->TargetScale, 2.0f);
    Step(60);
    EXPECT_NEAR(pinch->CurrentScale(), 2.0f, 0.01f);
}

TEST_F(CameraTest, ADragPastTheEdgeRubberBandsAndReturnsSmoothly) {
    // Brings the camera to scale 2 at the middle of the page. The 80 frames are 1.25 seconds,
    // enough for the flight to end before the drag begins.
    pinch->AutoPilotTo({0.5f, 0.5f}, 2, AutopilotStyle::Intro, nullptr);
    Step(80);
    ASSERT_NEAR(pinch->CurrentScale(), 2.0f, 1e-3);
    // At scale 2 the picture may move 200 units each way; drag it 500 to the right.
    engine::Input::Press(centre, 0);
    Step();
    // One move per frame, in steps of 100, ending 500 to the right.
    for (int i = 1; i <= 5; ++i) {
        engine::Input::Move(centre + Vec2{100.0f * i, 0}, 0);
        Step();
    }
    // 500 is 300 past the limit of 200, so the target is 200 plus the root of 300 x 100, about
    // 373.
    EXPECT_NEAR(pinch->GetPilot()->TargetPosition.x, 200 + std::sqrt(300.0f * 100), 0.1f);
    Step(30);
    const float stretched = picture->LocalPosition().x;
    EXPECT_GT(stretched, 200);
    engine::Input::Release(centre + Vec2{500, 0}, 0);
    Step();
    // Releasing puts the target back on the limit at once, while the picture still has to travel.
    EXPECT_NEAR(pinch->GetPilot()->TargetPosition.x, 200, 0.1f);
    EXPECT_GT(picture->LocalPosition().x, 200) << "not at once";
    Step(60);
    EXPECT_NEAR(picture->LocalPosition().x, 200, 1.0f);
}

TEST_F(CameraTest, TheWheelZoomsAtThePointer) {
    engine::Input::Move(centre + Vec2{100, 100});
    engine::Input::Wheel({0, 5});
    Step();
    EXPECT_NEAR(pinch->GetPilot()->TargetScale, 1.5f, 1e-4);
    // The pointer is 100 from the centre. Growing from 1 to 1.5 would carry the point under it to
    // 150, so the picture moves by -50.
    EXPECT_NEAR(pinch->GetPilot()->TargetPosition.x, -50, 1e-3) << "the page point under the pointer stays";
    Step(60);
    EXPECT_NEAR(pinch->CurrentScale(), 1.5f, 0.01f);
}

TEST_F(CameraTest, FlightsClampTheirTargetAndCallBackOnce) {
    int arrived = 0;
    pinch->AutoPilotTo({0.9f, 0.9f}, 5, AutopilotStyle::Jump, [&arrived] { ++arrived; });
    // Holds from the call on, before any frame has run.
    EXPECT_TRUE(pinch->IsOnAutopilot());
    Step(2);
    EXPECT_GT(pinch->CurrentScale(), 1.0f) << "the jump zooms out in mid-air from 1 towards 1.5, then in";
    Step(80);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(pinch->IsOnAutopilot());
    EXPECT_NEAR(pinch->CurrentScale(), 2.0f, 1e-3) << "scale 5 is clamped to the largest scale";
    // Page point (0.9, 0.9) as far towards the centre as the picture can go without uncovering the viewport.
    EXPECT_NEAR(picture->LocalPosition().x, -200, 1e-2);
    // Centring this point at scale 2 would take 0.4 x 400 x 2 = 320 units, but the picture may
    // move 200 at most.
    EXPECT_NEAR(picture->LocalPosition().y, -200, 1e-2);

    pinch->AutoPilotTo({0.1f, 0.1f}, 2, AutopilotStyle::Intro, [&arrived] { ++arrived; });
    Step(5);
    // Stopped after 5 frames, in mid-flight. The 80 frames below would have been enough to finish,
    // so a callback still pending would show up in the count.
    pinch->StopAutopilot();
    const auto where = picture->LocalPosition();
    Step(80);
    EXPECT_EQ(arrived, 1) << "a stopped flight never calls back";
    EXPECT_NEAR(picture->LocalPosition().x, where.x, 1.0f) << "the camera stays where the flight left it";

    int rested = 0;
    pinch->ReposeAnimated([&rested] { ++rested; });
    Step(60);
    EXPECT_EQ(rested, 1);
    EXPECT_NEAR(pinch->CurrentScale(), 1.0f, 1e-3);

    // Moves the camera away again so that Repose has something to undo. A flight without a
    // callback is allowed.
    pinch->AutoPilotTo({0.9f, 0.9f}, 2, AutopilotStyle::Intro, nullptr);
    Step(80);
    int updates = 0;
    // Subscribed after the flight, so the flight's own updates are not counted.
    auto sub = pinch->ScaleUpdated.Subscribe([&updates] { ++updates; });
    pinch->Repose();
    // Repose works inside the call: one notification, with scale and position already reset and no
    // frame stepped.
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(pinch->CurrentScale(), 1.0f);
    EXPECT_EQ(picture->LocalPosition(), Vec2(0, 0));
}
