#include "UiFixture.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;

namespace {

using LayoutAndScrollTest = UiFixture;

float Left(RectTransform& r) { return r.GetWorldCorners()[0].x; }

TEST_F(LayoutAndScrollTest, HorizontalLayoutCentresActiveChildrenWithSpacing) {
    auto& row = Box("row", 0, 0, 1000, 200).GetNode();
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) items.push_back(&Box(row, "item" + std::to_string(i), 0, 0, 200, 100).GetRectTransform());

    layout.SetSpacing(50);
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvasRect);
    // 3 x 200 + 2 x 50 = 700 wide, centred in 1000.
    EXPECT_FLOAT_EQ(Left(*items[0]), 150);
    EXPECT_FLOAT_EQ(Left(*items[1]), 400);
    EXPECT_FLOAT_EQ(Left(*items[2]), 650);
    EXPECT_FLOAT_EQ(items[1]->GetWorldCorners()[0].y, 50);

    // An inactive child leaves the row; the group lays out by itself late in the frame.
    items[2]->GetNode().SetActive(false);
    layout.SetSpacing(100);
    Frame();
    EXPECT_FLOAT_EQ(Left(*items[0]), 250);
    EXPECT_FLOAT_EQ(Left(*items[1]), 550);
}

TEST_F(LayoutAndScrollTest, ScrollViewFollowsTheDragAndStaysOverTheViewport) {
    auto& viewImage = Box("view", 0, 0, 400, 400);
    auto& scroll = viewImage.GetNode().AddComponent<ScrollView>();
    auto& content = Box(viewImage.GetNode(), "content", 0, -600, 400, 1000).GetRectTransform();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1) << "starts at the top";

    std::vector<float> seen;
    auto sub = scroll.ValueChanged.Subscribe([&](Vec2 p) { seen.push_back(p.y); });
    Input::Drag({200, 100}, {230, 400});  // up by 300, sideways ignored
    Frame();
    EXPECT_FLOAT_EQ(content.GetWorldCorners()[0].y, -300);
    EXPECT_FLOAT_EQ(content.GetWorldCorners()[0].x, 0);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0.5f);

    // Dragging far past the end stops at the bottom of the content.
    Input::Drag({200, 100}, {200, 1000});
    Frame();
    EXPECT_FLOAT_EQ(content.GetWorldCorners()[0].y, 0);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0);

    // The wheel turned away from the user scrolls back towards the top.
    Input::Move({200, 200});
    Input::Wheel({0, 100});
    Frame();
    EXPECT_FLOAT_EQ(content.GetWorldCorners()[0].y, -100);
    scroll.SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(content.GetWorldCorners()[0].y, -600);
    EXPECT_FALSE(seen.empty());
}

// A strip that scrolls sideways leaves its row at the height it was given, even when the
// row is lower than the strip; it still stops at the row's ends.
TEST_F(LayoutAndScrollTest, ScrollViewLeavesTheContentAloneAlongAnAxisItDoesNotScroll) {
    auto& viewImage = Box("strip", 0, 0, 400, 300);
    auto& scroll = viewImage.GetNode().AddComponent<ScrollView>();
    auto& content = Box(viewImage.GetNode(), "row", 0, 50, 1000, 200).GetRectTransform();
    scroll.SetContent(&content);
    scroll.SetVertical(false);

    Input::Drag({300, 150}, {100, 250}); // left by 200, and up
    Frame();
    EXPECT_FLOAT_EQ(Left(content), -200);
    EXPECT_FLOAT_EQ(content.GetWorldCorners()[0].y, 50) << "the row keeps its height";
    for (int i = 0; i < 2; ++i) {
        Input::Drag({390, 150}, {0, 100});
        Frame();
    }
    EXPECT_FLOAT_EQ(Left(content), -600) << "the row's end stops at the strip's end";
    EXPECT_FLOAT_EQ(content.GetWorldCorners()[0].y, 50);

    // Neither axis: the content stays wherever it is.
    scroll.SetHorizontal(false);
    Input::Drag({300, 150}, {0, 0});
    Frame();
    EXPECT_FLOAT_EQ(Left(content), -600);
    EXPECT_FLOAT_EQ(content.GetWorldCorners()[0].y, 50);
}

} // namespace
