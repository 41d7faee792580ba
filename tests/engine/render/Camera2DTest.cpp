/*
 * Checks how a Camera2D maps points between world, viewport (0 to 1) and screen pixels, and how an
 * Engine picks its main camera. The fixture's camera sits on a node in the persistent scene, so
 * moving, rolling or deactivating that node steers the result. World height is twice the
 * orthographic size, and width follows from the aspect of the screen area drawn to.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::render::Camera2D;

namespace {

void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

class Camera2DTest : public ::testing::Test {
protected:
    // Order matters: node and camera are initialised from engine, so it is declared first.
    Engine engine;
    Node& node = engine.Scenes().PersistentScene().CreateNode("Camera");
    Camera2D& camera = node.AddComponent<Camera2D>();
};

TEST_F(Camera2DTest, ConvertsBetweenWorldViewportAndScreen) {
    Input::SetScreenSize({1000, 2000});
    node.transform.localPosition = {10, 20, -10};
    camera.SetOrthographicSize(5);  // 10 units high, 5 wide at aspect 0.5
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    ExpectNear(camera.WorldToViewportPoint({10, 20}), {0.5f, 0.5f});
    ExpectNear(camera.WorldToViewportPoint({12.5f, 25}), {1, 1});
    ExpectNear(camera.WorldToScreenPoint({7.5f, 15}), {0, 0});
    ExpectNear(camera.ScreenToWorldPoint({500, 1500}), {10, 22.5f});

    // A camera drawing to the right half of the screen, rolled a quarter turn.
    camera.SetViewportRect({0.5f, 0, 0.5f, 1});
    node.transform.localRotation = 90;
    // Half of 1000 pixels over 2000 gives 0.25, so the view is now 2.5 units wide.
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.25f);
    ExpectNear(camera.ViewportToScreenPoint({0, 0.5f}), {500, 1000});
    // Screen-up is world-left after the roll.
    ExpectNear(camera.ScreenToWorldPoint({750, 2000}), {5, 20});
    ExpectNear(camera.WorldToScreenPoint({5, 20}), {750, 2000});
}

TEST_F(Camera2DTest, MainIsTheMarkedActiveCamera) {
    auto& other = engine.Scenes().PersistentScene().CreateNode("Other").AddComponent<Camera2D>();
    camera.SetMain(false);
    EXPECT_EQ(Camera2D::Main(engine), &other);
    // With the marked camera inactive, an active unmarked one steps in; null comes back when none
    // is active.
    other.GetNode().SetActive(false);
    EXPECT_EQ(Camera2D::Main(engine), &camera);
    node.SetActive(false);
    EXPECT_EQ(Camera2D::Main(engine), nullptr);
}

TEST_F(Camera2DTest, EachEngineKnowsOnlyItsOwnCameras) {
    Engine second;
    auto& theirs = second.Scenes().PersistentScene().CreateNode("Camera").AddComponent<Camera2D>();
    EXPECT_EQ(Camera2D::Main(engine), &camera);
    EXPECT_EQ(Camera2D::Main(second), &theirs);
    theirs.GetNode().SetActive(false);
    EXPECT_EQ(Camera2D::Main(second), nullptr);
    EXPECT_EQ(Camera2D::Main(engine), &camera);
}

} // namespace
