/*
 * Checks three ways of moving scenery with a camera: a layer that follows by its distance, a row
 * of tiles that wraps from one end to the other, and a recycler that orders and wraps tiles it
 * collects from nested nodes. Tests place the camera with MoveCamera, which also runs a frame,
 * then look at positions and tile order. A first frame with the camera at its start gives the
 * component a baseline, and the later moves are measured from there. With the fixture's settings,
 * a camera at x sees x - 5 to x + 5.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "motion/Parallax.h"
#include "motion/ParallaxLoop.h"
#include "motion/Recycle.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::render::Camera2D;
using engine::render::SpriteRenderer;

namespace {

class ParallaxFixture : public ::testing::Test {
protected:
    // The screen size is static state, so it is set anew for each test and does not depend on what
    // ran before.
    ParallaxFixture() {
        // A square screen: the camera sees 2 x size wide and high.
        Input::SetScreenSize({1000, 1000});
        camera.SetOrthographicSize(5);
    }

    void MoveCamera(float x, float y) {
        cameraNode.transform.localPosition = {x, y, -10};
        engine.Step(0.25);
    }

    // The x is the tile's centre, so x = 5 with the default width covers 0..10.
    Node& Tile(Node& parent, const std::string& name, float x, float width = 10) {
        auto& tile = parent.CreateChild(name);
        tile.transform.localPosition = {x, 0, 0};
        tile.AddComponent<SpriteRenderer>().m_size = {width, 4};
        return tile;
    }

    std::vector<std::string> ChildOrder(const Node& row) const {
        std::vector<std::string> names;
        for (const auto& c : row.Children()) names.push_back(c->Name());
        return names;
    }

    Engine engine;
    Scene& scene = engine.Scenes().PersistentScene();
    Node& cameraNode = scene.CreateNode("Camera");
    Camera2D& camera = cameraNode.AddComponent<Camera2D>();
};

TEST_F(ParallaxFixture, LayerFollowsTheCameraByItsDistance) {
    struct Case {
        float distance;
        bool constY;
        Vec3 expected;
    };
    // The layer moves by the camera's move times (1 - 1 / distance). For a move of (10, 4),
    // distance 2 gives (5, 2), distance 4 gives (7.5, 3) and distance 1 gives nothing. The z of 3
    // must survive in every case.
    for (const Case& c : {Case{2, false, {5, 2, 3}}, Case{2, true, {5, 0, 3}}, Case{1, false, {0, 0, 3}}, Case{4, false, {7.5f, 3, 3}}}) {
        auto& layer = scene.CreateNode("Layer");
        layer.transform.localPosition = {0, 0, 3};
        auto& parallax = layer.AddComponent<motion::Parallax>();
        parallax.m_camera = Ref<Camera2D>(&camera);
        parallax.m_distance = c.distance;
        parallax.m_constY = c.constY;
        // Also brings the camera back from the last case, so each new layer starts from the same
        // place.
        MoveCamera(0, 0);
        MoveCamera(10, 4);
        EXPECT_EQ(layer.WorldPosition(), c.expected) << "distance " << c.distance << (c.constY ? " constY" : "");
        engine.DestroyImmediate(layer);
    }
}

TEST_F(ParallaxFixture, ZeroDistanceKeepsTheLayerFiniteAndIsReportedOnce) {
    LogCapture log;
    auto& layer = scene.CreateNode("Layer");
    auto& parallax = layer.AddComponent<motion::Parallax>();
    parallax.m_camera = Ref<Camera2D>(&camera);
    parallax.m_distance = 0;
    // Dividing by this distance would give infinity. The two moves give two chances to report, and
    // one message is allowed.
    MoveCamera(10, 4);
    MoveCamera(20, 4);
    EXPECT_EQ(layer.WorldPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(log.Count(), 1);
}

class LoopFixture : public ParallaxFixture {
protected:
    LoopFixture() {
        // Tiles 0..10, 10..20, 20..30 (centres 5, 15, 25).
        Tile(row, "A", 5);
        Tile(row, "B", 15);
        Tile(row, "C", 25);
    }
    // The settings are written before the next frame, so the loop's first update already sees
    // them.
    motion::ParallaxLoop& MakeLoop(bool shift, bool force = false) {
        auto& loop = row.AddComponent<motion::ParallaxLoop>();
        loop.m_targetCamera = Ref<Camera2D>(&camera);
        loop.m_shift = shift;
        loop.m_forceUpdate = force;
        return loop;
    }
    Node& row = scene.CreateNode("Row");
};

TEST_F(LoopFixture, FirstTileJumpsToTheEndWhenTheViewLeavesIt) {
    MoveCamera(15, 0); // view 10..20
    MakeLoop(false);
    MoveCamera(15, 0);
    MoveCamera(15.5f, 0); // view 10.5..20.5: tile A (0..10) is behind the left edge
    EXPECT_EQ(ChildOrder(row), (std::vector<std::string>{"B", "C", "A"}));
    auto* a = row.Find("A")->GetComponent<SpriteRenderer>();
    // A moves on by the row's width, 3 x 10, from 0..10 to 30..40, right behind C.
    EXPECT_FLOAT_EQ(a->Bounds().Min().x, 30);
    EXPECT_FLOAT_EQ(a->Bounds().Max().x, 40);
}

TEST_F(LoopFixture, LastTileComesFirstWhenTheCameraGoesBack) {
    MoveCamera(15, 0);
    MakeLoop(false);
    MoveCamera(15, 0);
    MoveCamera(14.0f, 0); // view 9..19: tile C (20..30) is past the right edge
    EXPECT_EQ(ChildOrder(row), (std::vector<std::string>{"C", "A", "B"}));
    // C lands in front of A, whose left edge is at 0, so it now covers -10..0.
    EXPECT_FLOAT_EQ(row.Find("C")->GetComponent<SpriteRenderer>()->Bounds().Min().x, -10);
}

TEST_F(LoopFixture, ShiftMovesTilesAgainstTheCameraByDepth) {
    MoveCamera(15, 0);
    auto& loop = MakeLoop(true);
    loop.m_depth = 4;
    // Wrapping is off because the view becomes 12..22, which leaves A behind the left edge, and a
    // wrap would hide the small shift.
    loop.m_cycle = false;
    MoveCamera(15, 0);
    MoveCamera(17, 2);
    // The camera moved by (2, 2), so the tile moves by -2 / 4 = -0.5 on both axes, from (5, 0) to
    // (4.5, -0.5).
    EXPECT_EQ(row.Find("A")->WorldPosition(), (Vec3{4.5f, -0.5f, 0}));
}

TEST_F(LoopFixture, ForcedUpdateKeepsWrappingWhileTheCameraStandsStill) {
    MoveCamera(15, 0);
    auto& loop = MakeLoop(false, true);
    MoveCamera(15, 0);
    MoveCamera(15.5f, 0); // going right: A wraps to the end
    ASSERT_EQ(ChildOrder(row), (std::vector<std::string>{"B", "C", "A"}));
    // Standing still, the right-going wrap goes on: a tile behind the left edge goes to the end.
    row.Find("B")->transform.localPosition.x = -20;
    engine.Step(0.25);
    EXPECT_EQ(ChildOrder(row), (std::vector<std::string>{"C", "A", "B"}));
    loop.m_forceUpdate = false;
    // C is first in the row and now behind the left edge, so a wrap would give A, B, C. The
    // unchanged order shows that none took place.
    row.Find("C")->transform.localPosition.x = -20;
    engine.Step(0.25);
    EXPECT_EQ(ChildOrder(row), (std::vector<std::string>{"C", "A", "B"})) << "without forcing, a still camera wraps nothing";
}

TEST_F(LoopFixture, RowWithoutWidthIsNotWrappedAndIsReportedOnce) {
    for (const auto& child : row.Children()) {
        // With no width, moving a tile to the other end would shift it by nothing, so repeated
        // wrapping could never bring it into view.
        child->GetComponent<SpriteRenderer>()->m_size = {0, 4};
        child->transform.localPosition.x = 5;
    }
    LogCapture log;
    MoveCamera(-100, 0);
    MakeLoop(false);
    MoveCamera(-100, 0);
    MoveCamera(-99, 0);
    MoveCamera(-98, 0);
    EXPECT_EQ(ChildOrder(row), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(log.Count(), 1);
}

TEST_F(LoopFixture, FarCameraJumpEndsWithinTheFrame) {
    MoveCamera(15, 0);
    MakeLoop(false);
    MoveCamera(15, 0);
    // Stepping there 10 units at a time would take about a hundred million wraps. Floats near 1e9
    // are also 64 apart, so adding 10 would change nothing. The test asks only that the frame
    // returns with the three tiles still there.
    MoveCamera(1.0e9f, 0);
    EXPECT_EQ(row.Children().size(), 3u);
}

TEST_F(ParallaxFixture, RecycleOrdersByWholeCentreAndWrapsAroundTheLeftEdge) {
    auto& row = scene.CreateNode("Recycled");
    // Centres 5.2 and 5.9 share the sort key 5: they keep the order they were collected in.
    Tile(row, "First", 5.2f, 10);
    // One tile sits a level deeper, so the collection must reach below the row's direct children.
    auto& nested = row.CreateChild("Group");
    Tile(nested, "Second", 5.9f, 10);
    Tile(row, "Last", 25, 10);
    MoveCamera(15, 0);
    // Filled in while inactive, as a scene file does, so the row is collected with its start positions.
    row.SetActive(false);
    auto& recycle = row.AddComponent<motion::Recycle>();
    recycle.m_targetCamera = Ref<Camera2D>(&camera);
    // These centres replace the uneven ones above, so the tiles cover 0..10, 10..20 and 20..30
    // without gaps or overlaps.
    recycle.m_positionsAtZero = {{5, 0, 0}, {15, 0, 0}, {25, 0, 0}};
    row.SetActive(true);
    engine.Step(0.25);
    ASSERT_EQ(recycle.Tiles().size(), 3u);
    EXPECT_FLOAT_EQ(recycle.TotalWidth(), 30);
    EXPECT_EQ(recycle.Tiles()[0].transform->Name(), "First");
    EXPECT_EQ(recycle.Tiles()[1].transform->Name(), "Second");

    MoveCamera(24, 0); // left edge 19, beyond the first tile (0..10)
    EXPECT_EQ(recycle.Tiles().front().transform->Name(), "Second");
    // Exactly 30 is the start position 0 plus the total width. From the original centre 5.2 it
    // would have been 30.2.
    EXPECT_FLOAT_EQ(recycle.Tiles().back().Left(), 30);

    MoveCamera(-6, 0); // left edge -11: both wrapped tiles come back first
    // A front tile covering -20..-10 is the one that reaches over the left edge at -11.
    EXPECT_FLOAT_EQ(recycle.Tiles().front().Left(), -20);
}

} // namespace
