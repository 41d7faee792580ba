/*
 * Checks how rectangles are measured and placed under a canvas laid out for 1080 x 1920. Each test
 * builds a small tree on the fixture's canvas, sets anchors, pivots, offsets, scales or turns, and
 * reads back sizes, corners or matrices; no frame is run, so the results follow from the values as
 * they stand. Sizes are in reference units, while world corners and positions are in screen pixels
 * with y pointing up. Hand-computed places are compared with a small tolerance, but the two tests
 * that set one way of computing against another demand equal floats.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

// The tolerance absorbs the rounding that scales and turns bring in. A failure is reported at
// these lines, not at the caller's, so the printed values have to tell which check it was.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the node needs the engine, and the
    // components need the node. Keep this order.
    Engine engine;
    Node& canvasNode = engine.Scenes().PersistentScene().CreateNode("Canvas");
    Canvas& canvas = canvasNode.AddComponent<Canvas>();
    RectTransform& canvasRect = canvasNode.AddComponent<RectTransform>();

    // A new child starts anchored at its parent's centre; the tests that set no anchors count on
    // it.
    RectTransform& Child(Node& parent, const char* name) {
        return parent.CreateChild(name).AddComponent<RectTransform>();
    }
};

TEST_F(RectTransformTest, CanvasScalesTheReferenceLayoutToTheScreen) {
    Input::SetScreenSize({540, 960});
    // 540 / 1080 and 960 / 1920 are both 0.5, so width and height agree on the factor.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    // The canvas keeps its reference size whatever the screen; only the factor changes.
    ExpectNear(canvasRect.Size(), {1080, 1920});
    // A full-stretch child covers the whole screen.
    auto& full = Child(canvasNode, "full");
    full.SetAnchors({0, 0}, {1, 1});
    full.SetSizeDelta({0, 0});
    auto corners = full.GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right.
    ExpectNear(corners[0], {0, 0});
    ExpectNear(corners[2], {540, 960});
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    // Anchored to the top-right corner, pivot at its own top-right, 20 units in.
    auto& badge = Child(canvasNode, "badge");
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetSizeDelta({200, 100});
    badge.SetAnchoredPosition({-20, -20});
    auto corners = badge.GetWorldCorners();
    // The pivot lands at (1060, 1900), and as it is the badge's own top-right corner the box
    // reaches 200 left and 100 down from it, to (860, 1800).
    ExpectNear(corners[0], {1080 - 220, 1920 - 120});
    ExpectNear(corners[2], {1080 - 20, 1920 - 20});
    // Offsets run from the anchors to the rectangle's corners: -20 - 200 = -220 and -20 - 100 =
    // -120.
    ExpectNear(badge.OffsetMin(), {-220, -120});
    ExpectNear(badge.OffsetMax(), {-20, -20});

    // Moving the offsets keeps the other corner where it was.
    badge.SetOffsetMin({-300, -120});
    // The right offset stays at -20, so the width becomes -20 - (-300) = 280.
    ExpectNear(badge.Size(), {280, 100});
    ExpectNear(badge.GetWorldCorners()[2], {1080 - 20, 1920 - 20});

    // A stretched child follows its parent's size.
    auto& bar = Child(badge.GetNode(), "bar");
    bar.SetAnchors({0, 0}, {1, 0.5f});
    bar.SetSizeDelta({-10, 0});
    // Width is the full 280 less 10; height is half of 100 with nothing added.
    ExpectNear(bar.Size(), {270, 50});
}

TEST_F(RectTransformTest, ScreenWorldAndLocalPointsRoundTripThroughScaleAndRotation) {
    auto& panel = Child(canvasNode, "panel");
    panel.SetSizeDelta({400, 200});
    panel.SetAnchoredPosition({100, 50});
    panel.SetLocalScale({2, 2, 1});
    panel.SetLocalRotation(90);
    // The pivot is at the canvas centre plus the anchored position.
    ExpectNear(panel.WorldPosition(), {640, 1010});
    // Local +x points up the screen after a quarter turn, doubled by the scale.
    ExpectNear(panel.LocalToScreen({10, 0}), {640, 1030});
    // The way back undoes the turn and halves the distance: 20 pixels up become 10 units along
    // local x.
    ExpectNear(panel.ScreenToLocal({640, 1030}), {10, 0});
    // After the quarter turn local +y points left on the screen. The panel reaches 100 units from
    // its pivot that way, which is 200 pixels at scale 2, so 190 is inside and 210 is outside.
    EXPECT_TRUE(panel.ContainsScreenPoint({640 - 190, 1010}));   // local y = 95
    EXPECT_FALSE(panel.ContainsScreenPoint({640 - 210, 1010}));  // local y = 105
    panel.SetWorldPosition({100, 100});
    ExpectNear(panel.WorldPosition(), {100, 100});
}

// The world map of a node is the placement of each node on its way up,
// composed from the node upwards: a rectangle placed in its parent's
// rectangle, a plain node by its transform, the root canvas by the screen.
// The map is measured from the top down in one walk, and must come out the
// same to the last bit, in trees of any depth.
TEST_F(RectTransformTest, WorldMapsComposeEachPlacementFromTheNodeUp) {
    // The factor is 720 / 1080 = 2/3, which a float can't hold exactly, so a different order of
    // multiplication could show in the last bits.
    Input::SetScreenSize({720, 1280});
    canvasNode.transform.localRotation = 3;
    // Works the map out the plain way, one placement per node from the node to the top, as the
    // reference for NodeToWorld.
    auto Expected = [&](const Node& node) {
        Affine2 m;
        for (const Node* n = &node; n; n = n->Parent()) {
            auto* rect = n->GetComponent<RectTransform>();
            Affine2 local;
            if (!rect) {
                local = Affine2::Placement(n->transform.localPosition.XY(), n->transform.localRotation,
                                           {n->transform.localScale.x, n->transform.localScale.y});
            } else if (auto* parentRect = rect->ParentRect()) {
                // Tested before the Canvas branch, so a canvas inside another rectangle is placed
                // like any rectangle and the screen factor is not applied twice.
                local = rect->LocalMatrixIn(parentRect->GetRect());
            } else if (auto* root = n->GetComponent<Canvas>()) {
                const float s = root->ScaleFactor();
                // The root's pivot goes to the same fraction of the screen. Its turn counts, but
                // its own position and scale are not read: the factor stands in for the scale.
                local = Affine2::Placement({root->ScreenSize().x * rect->Pivot().x, root->ScreenSize().y * rect->Pivot().y},
                                           n->transform.localRotation, {s, s});
            } else {
                // With neither a parent rectangle nor a canvas, the anchors are resolved against a
                // default-made rectangle.
                local = rect->LocalMatrixIn({});
            }
            // The parent's placement goes on the left, so a point passes through the node's own
            // placement first. Matrix products in floats depend on grouping, so this order is part
            // of the exact result.
            m = local * m;
        }
        return m;
    };
    auto ExpectSame = [](const Affine2& a, const Affine2& b, const std::string& what) {
        EXPECT_EQ(a.a, b.a) << what;
        EXPECT_EQ(a.b, b.b) << what;
        EXPECT_EQ(a.c, b.c) << what;
        EXPECT_EQ(a.d, b.d) << what;
        EXPECT_EQ(a.tx, b.tx) << what;
        EXPECT_EQ(a.ty, b.ty) << what;
    };
    // Rectangles, a plain node between them, a canvas inside a canvas, stretched and turned pieces.
    auto& panel = Child(canvasNode, "panel");
    // Uneven fractions, here and below, make rounding likely at each level; round values could
    // hide a difference.
    panel.SetAnchors({0.1f, 0.2f}, {0.9f, 0.7f});
    panel.SetPivot({0.3f, 0.6f});
    panel.SetSizeDelta({-13, 7});
    panel.SetAnchoredPosition({21.5f, -8.25f});
    panel.SetLocalRotation(17);
    panel.SetLocalScale({1.25f, 0.8f, 1});
    Node& plain = panel.GetNode().CreateChild("plain");
    plain.transform.localPosition = {31, -12, 0};
    plain.transform.localRotation = -29;
    plain.transform.localScale = {0.7f, 1.3f, 1};
    auto& underPlain = Child(plain, "underPlain");
    underPlain.SetAnchors({0.5f, 0}, {0.5f, 1});
    underPlain.SetSizeDelta({40, 3});
    auto& inner = Child(underPlain.GetNode(), "inner");
    inner.GetNode().AddComponent<Canvas>();
    inner.SetAnchors({0, 0}, {1, 1});
    inner.SetPivot({0.2f, 0.9f});
    inner.SetLocalRotation(61);
    auto& leaf = Child(inner.GetNode(), "leaf");
    leaf.SetAnchors({0.25f, 0.25f}, {0.75f, 0.5f});
    leaf.SetAnchoredPosition({3.3f, 4.4f});
    for (const Node* n : {&canvasNode, &panel.GetNode(), &plain, &underPlain.GetNode(), &inner.GetNode(), &leaf.GetNode()}) {
        ExpectSame(RectTransform::NodeToWorld(n), Expected(*n), n->Name());
    }
    // The member function must give the same map as the static one.
    ExpectSame(leaf.LocalToWorldMatrix(), Expected(leaf.GetNode()), "through the rectangle");
    // A tree deeper than one walk keeps.
    Node* deep = &leaf.GetNode();
    // Counted from the canvas, this node ends a chain of 57 nodes and the deepest one a chain of
    // 86, so both a long and a longer path are compared.
    const Node* withinOneWalk = nullptr;
    for (int i = 0; i < 80; ++i) {
        auto& next = Child(*deep, "deep");
        next.SetAnchors({0.1f, 0.1f}, {0.95f, 0.9f});
        // Turns of 0 to 6 degrees in rotation, so neighbouring levels differ.
        next.SetLocalRotation(static_cast<float>(i % 7));
        deep = &next.GetNode();
        if (i == 50) withinOneWalk = deep;
    }
    ExpectSame(RectTransform::NodeToWorld(deep), Expected(*deep), "deep");
    ExpectSame(RectTransform::NodeToWorld(withinOneWalk), Expected(*withinOneWalk), "deep but within one walk");
}

// Placing a rectangle in its parent's measured rectangle at once leaves it
// exactly as the three setters one after another would.
TEST_F(RectTransformTest, PlacingInAMeasuredParentEqualsSettingEachValue) {
    Input::SetScreenSize({720, 1280});
    auto& parent = Child(canvasNode, "parent");
    parent.SetAnchors({0.1f, 0.3f}, {0.8f, 0.35f});
    parent.SetPivot({0.25f, 0.75f});
    parent.SetSizeDelta({17.5f, 90});
    parent.SetAnchoredPosition({-33.3f, 12.1f});
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    };
    // One point anchor, one full stretch with a corner pivot, one partial stretch. The parent
    // measures 0.7 x 1080 + 17.5 = 773.5 by 0.05 x 1920 + 90 = 186, so the second case comes out
    // 763.5 x 166.
    const std::vector<Case> cases = {
        {{0, 0}, {0, 0}, {0.5f, 0.5f}, {120, 80}, {64.25f, 40.5f}},
        {{0, 0}, {1, 1}, {0, 1}, {-10, -20}, {5, -5}},
        {{0.3f, 0.1f}, {0.7f, 0.9f}, {0.9f, 0.2f}, {3.7f, 11.3f}, {-1.1f, 2.9f}},
    };
    for (const auto& c : cases) {
        auto& bySetters = Child(parent.GetNode(), "bySetters");
        auto& placed = Child(parent.GetNode(), "placed");
        for (auto* r : {&bySetters, &placed}) {
            // PlaceIn takes no pivot, so it has to be set beforehand on both.
            r->SetPivot(c.pivot);
            // A wrong starting position on purpose: each way must overwrite it rather than add to
            // it or leave it.
            r->GetNode().transform.localPosition = {999, 999, 0};
        }
        bySetters.SetAnchors(c.anchorMin, c.anchorMax);
        bySetters.SetSizeDelta(c.sizeDelta);
        bySetters.SetAnchoredPosition(c.anchoredPosition);
        placed.PlaceIn(parent.GetRect(), c.anchorMin, c.anchorMax, c.sizeDelta, c.anchoredPosition);
        EXPECT_EQ(placed.GetNode().transform.localPosition.x, bySetters.GetNode().transform.localPosition.x);
        EXPECT_EQ(placed.GetNode().transform.localPosition.y, bySetters.GetNode().transform.localPosition.y);
        const auto a = bySetters.GetWorldCorners(), b = placed.GetWorldCorners();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(a[i].x, b[i].x);
            EXPECT_EQ(a[i].y, b[i].y);
        }
        // PlaceIn must also store the values themselves, not only the position that follows from
        // them.
        EXPECT_EQ(placed.AnchorMin().x, c.anchorMin.x);
        EXPECT_EQ(placed.AnchorMax().y, c.anchorMax.y);
        EXPECT_EQ(placed.SizeDelta().x, c.sizeDelta.x);
        EXPECT_EQ(placed.AnchoredPosition().y, c.anchoredPosition.y);
    }
}

// Any type will do as a texture's target; this one only has to be distinct.
struct FakeRenderTarget {
    int id = 7;
};

TEST_F(RectTransformTest, ImagesHoldPicturesAndRawImagesHoldTextures) {
    auto& node = canvasNode.CreateChild("picture");
    auto& image = node.AddComponent<Image>();
    // The fill is held within 0 to 1: 1.5 becomes 1 and -0.5 becomes 0.
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-0.5f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    auto sprite = MakeSprite("star", TextureRef::Of(std::make_shared<FakeRenderTarget>(), 64, 32));
    image.SetSprite(sprite);
    image.SetNativeSize();
    ExpectNear(image.GetRectTransform().Size(), {64, 32});

    auto target = std::make_shared<FakeRenderTarget>();
    auto& raw = canvasNode.CreateChild("canvas").AddComponent<RawImage>();
    raw.SetTexture(TextureRef::Of(target, 256, 128, "paint"));
    EXPECT_EQ(raw.Texture().As<FakeRenderTarget>(), target);
    // Asking for the wrong type gives null, not the object read as something else.
    EXPECT_EQ(raw.Texture().As<int>(), nullptr);
    // Equality goes by the target alone: the size and the name differ here.
    EXPECT_EQ(raw.Texture(), TextureRef::Of(target, 1, 1));
    raw.SetUvRect({0, 0, 0.5f, 1});
    // The native size covers only the part shown: half of 256 by all of 128 gives 128 x 128.
    raw.SetNativeSize();
    ExpectNear(raw.GetRectTransform().Size(), {128, 128});
}

} // namespace
