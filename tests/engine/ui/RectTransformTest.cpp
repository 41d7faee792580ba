#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
protected:
    Engine engine;
    Node& canvasNode = engine.Scenes().PersistentScene().CreateNode("Canvas");
    Canvas& canvas = canvasNode.AddComponent<Canvas>();
    RectTransform& canvasRect = canvasNode.AddComponent<RectTransform>();

    RectTransform& Child(Node& parent, const char* name) {
        return parent.CreateChild(name).AddComponent<RectTransform>();
    }
};

TEST_F(RectTransformTest, CanvasScalesTheReferenceLayoutToTheScreen) {
    Input::SetScreenSize({540, 960});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    ExpectNear(canvasRect.Size(), {1080, 1920});
    // A full-stretch child covers the whole screen.
    auto& full = Child(canvasNode, "full");
    full.SetAnchors({0, 0}, {1, 1});
    full.SetSizeDelta({0, 0});
    auto corners = full.GetWorldCorners();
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
    ExpectNear(corners[0], {1080 - 220, 1920 - 120});
    ExpectNear(corners[2], {1080 - 20, 1920 - 20});
    ExpectNear(badge.OffsetMin(), {-220, -120});
    ExpectNear(badge.OffsetMax(), {-20, -20});

    // Moving the offsets keeps the other corner where it was.
    badge.SetOffsetMin({-300, -120});
    ExpectNear(badge.Size(), {280, 100});
    ExpectNear(badge.GetWorldCorners()[2], {1080 - 20, 1920 - 20});

    // A stretched child follows its parent's size.
    auto& bar = Child(badge.GetNode(), "bar");
    bar.SetAnchors({0, 0}, {1, 0.5f});
    bar.SetSizeDelta({-10, 0});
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
    ExpectNear(panel.ScreenToLocal({640, 1030}), {10, 0});
    EXPECT_TRUE(panel.ContainsScreenPoint({640 - 190, 1010}));   // local y = 95
    EXPECT_FALSE(panel.ContainsScreenPoint({640 - 210, 1010}));  // local y = 105
    panel.SetWorldPosition({100, 100});
    ExpectNear(panel.WorldPosition(), {100, 100});
}

struct FakeRenderTarget {
    int id = 7;
};

TEST_F(RectTransformTest, ImagesHoldPicturesAndRawImagesHoldTextures) {
    auto& node = canvasNode.CreateChild("picture");
    auto& image = node.AddComponent<Image>();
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
    EXPECT_EQ(raw.Texture().As<int>(), nullptr);
    EXPECT_EQ(raw.Texture(), TextureRef::Of(target, 1, 1));
    raw.SetUvRect({0, 0, 0.5f, 1});
    raw.SetNativeSize();
    ExpectNear(raw.GetRectTransform().Size(), {128, 128});
}

} // namespace
