/*
 * Checks how a guide darkens the screen around chosen targets, which touches still get through,
 * and what is put back when it hides. The fixture owns one engine, one canvas and one guide; the
 * tests build rectangles, hand them to the guide and then read the mask's grid or tap at screen
 * positions. Taps end in counters, so a swallowed touch shows as a count that stays at zero. The
 * last test drives the same guide through a manager that switches between steps.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "regional/GuidManager.h"
#include "regional/GuideManager.h"
#include "regional/GuideMask.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using engine::ui::Layout;
using engine::ui::RectTransform;
using namespace regional;

namespace {

class GuideFixture : public ::testing::Test {
protected:
    // Sets the 1080 x 1920 screen that the expected coordinates below assume. The canvas node
    // already exists here, because members are initialised before the constructor body runs.
    GuideFixture() {
        Input::SetScreenSize({1080, 1920});
        canvas.AddComponent<ui::RectTransform>();
        canvas.AddComponent<ui::Canvas>();
    }

    // The name serves as node name, label and key of the click counter, so two buttons of one name
    // would share a count. The position is the centre: x 540 with width 300 gives the edges 390
    // and 690.
    ui::Button& MakeButton(const std::string& name, float x, float y, float w, float h) {
        auto& button = Layout::LabeledButton(canvas, name, x, y, w, h, name);
        clicks[name] = 0;
        button.Clicked.Subscribe([this, name] { ++clicks[name]; }).Release();
        return button;
    }
    // Aims at the rectangle's centre in screen space, then runs one frame so that the checks after
    // it see the outcome.
    void Tap(const RectTransform& rect) {
        Input::Click(rect.LocalToScreen(rect.GetRect().Center()));
        engine.Step(0.1);
    }
    static Ref<RectTransform> R(ui::Button& b) { return Ref<RectTransform>(b.GetNode().GetComponent<RectTransform>()); }

    // Must stay declared before the canvas, which is created from it.
    Engine engine;
    Node& canvas = engine.Scenes().PersistentScene().CreateNode("Canvas");
    GuideManager guide;
    std::map<std::string, int> clicks;
};

// Counts the holes as the cells spanned by the grid's points less the dark cells: 4 x 4 points
// give 3 x 3 - 8 = 1. Testing r + 1 keeps an empty grid from wrapping the unsigned size.
std::size_t OpenCells(const GuideMask& mask) {
    std::size_t all = 0;
    for (std::size_t r = 0; r + 1 < mask.Grid().size(); ++r) all += mask.Grid()[r].size() - 1;
    return all - mask.Cells().size();
}

TEST_F(GuideFixture, OneTargetCutsTheMiddleCellOfAFourByFourGrid) {
    auto& start = MakeButton("Start", 540, 960, 300, 120);
    guide.SetGuide({R(start)}).ShowGuide(false);
    ASSERT_TRUE(guide.isShowing());
    const auto& mask = *guide.Mask();
    ASSERT_EQ(mask.Grid().size(), 4u);
    EXPECT_EQ(mask.Grid()[0].size(), 4u);
    EXPECT_EQ(mask.Cells().size(), 8u);
    EXPECT_EQ(OpenCells(mask), 1u);
    EXPECT_EQ(mask.Grid()[1][1], (Vec2{390, 900}));
    EXPECT_EQ(mask.Grid()[2][2], (Vec2{690, 1020}));
}

TEST_F(GuideFixture, OverlappingTargetsOpenEveryCellInEitherBox) {
    auto& a = MakeButton("A", 500, 900, 200, 200); // 400..600 x 800..1000
    auto& b = MakeButton("B", 600, 1000, 200, 200); // 500..700 x 900..1100
    guide.SetGuide({R(a), R(b)}).ShowGuide(false);
    const auto& mask = *guide.Mask();
    // The boxes have four distinct edges on each axis (x 400, 500, 600, 700), and the two outer
    // lines make six.
    ASSERT_EQ(mask.Grid().size(), 6u);
    EXPECT_EQ(mask.Grid()[0].size(), 6u);
    // Of the 3 x 3 cells between the boxes' edges, all but the two corners outside both are open.
    EXPECT_EQ(OpenCells(mask), 7u);
    EXPECT_EQ(mask.Cells().size(), 25u - 7u);
}

TEST_F(GuideFixture, OnlyTargetsCanBePressedThroughTheMask) {
    auto& start = MakeButton("Start", 540, 960, 300, 120);
    auto& hint = MakeButton("Hint", 540, 600, 300, 120);
    auto& other = MakeButton("Other", 540, 300, 300, 120);
    guide.SetGuide({R(start)}).AppendGuide({R(hint)}).ShowGuide(false);
    engine.Step(0.1);
    // The three buttons lie apart in y (540..660, 240..360 and 900..1020), so a tap meant for one
    // cannot land on another.
    Tap(*R(hint));
    Tap(*R(other));
    Tap(*R(start));
    EXPECT_EQ(clicks["Hint"], 0) << "an appended hole is seen, not pressed";
    EXPECT_EQ(clicks["Other"], 0);
    EXPECT_EQ(clicks["Start"], 1);
    guide.HideGuide();
    engine.Step(0.1);
    Tap(*R(other));
    EXPECT_EQ(clicks["Other"], 1);
}

TEST_F(GuideFixture, TheMaskLiesOverAndSwallowsTheTouchesOfCanvasesSortedAboveTheGuidedOne) {
    auto& start = MakeButton("Start", 540, 960, 300, 120);
    auto& overlay = engine.Scenes().PersistentScene().CreateNode("Overlay");
    overlay.AddComponent<ui::RectTransform>();
    overlay.AddComponent<ui::Canvas>().SetSortOrder(5);
    auto& header = Layout::LabeledButton(overlay, "Header", 540, 1800, 300, 120, "Header");
    int headerClicks = 0;
    header.Clicked.Subscribe([&headerClicks] { ++headerClicks; }).Release();

    guide.SetGuide({R(start)}).ShowGuide(false);
    engine.Step(0.1);
    const auto& mask = *guide.Mask();
    auto* own = mask.GetNode().GetComponent<ui::Canvas>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->SortOrder(), GuideMask::DEFAULT_SORT_ORDER);
    // The mask has a canvas of its own here, which must not shift the holes: 540 - 150 = 390 and
    // 960 - 60 = 900, as in the single-target test.
    EXPECT_EQ(mask.Grid()[1][1], (Vec2{390, 900})) << "the holes stay over the target";
    Tap(*R(header));
    EXPECT_EQ(headerClicks, 0) << "the upper canvas is under the dark layer";
    Tap(*R(start));
    EXPECT_EQ(clicks["Start"], 1);

    guide.HideGuide();
    engine.Step(0.1);
    Tap(*R(header));
    EXPECT_EQ(headerClicks, 1);
}

TEST_F(GuideFixture, TargetsOutsideAnyCanvasHideTheGuideAtOnce) {
    auto& loose = engine.Scenes().PersistentScene().CreateNode("Loose");
    auto& rect = loose.AddComponent<RectTransform>();
    guide.SetGuide({Ref<RectTransform>(&rect)}).ShowGuide(false);
    // Asked without a frame in between, so the guide has to give up within ShowGuide itself.
    EXPECT_FALSE(guide.isShowing());
}

TEST_F(GuideFixture, LiftedContentGoesBackWhereItWas) {
    auto& start = MakeButton("Start", 540, 960, 300, 120);
    auto& bubble = Layout::Rect(canvas, "Bubble", 540, 1200, 400, 100);
    // A later sibling is needed for the index check: a bubble merely appended on its return would
    // land behind this one with a higher index.
    MakeButton("After", 540, 200, 100, 100);
    const int index = bubble.GetNode().GetSiblingIndex();
    guide.SetGuide({R(start)}).SetGuideContent({Ref<RectTransform>(&bubble)}).ShowGuide(false);
    EXPECT_EQ(bubble.GetNode().Parent(), &guide.Mask()->GetNode());
    guide.HideGuide();
    EXPECT_EQ(bubble.GetNode().Parent(), &canvas);
    EXPECT_EQ(bubble.GetNode().GetSiblingIndex(), index);
}

TEST_F(GuideFixture, DisplayWhileShowingSwitchesTheStepButKeepsTheHoles) {
    auto& steps = canvas.CreateChild("Steps");
    steps.AddComponent<RectTransform>();
    auto& first = Layout::Rect(steps, "First", 540, 960, 300, 120);
    auto& second = Layout::Rect(steps, "Second", 540, 300, 300, 120);
    auto& manager = canvas.AddComponent<GuidManager>();
    // The fixture owns the guide, so the empty deleter lets the manager share it without
    // destroying it a second time.
    auto shared = std::shared_ptr<GuideManager>(&guide, [](GuideManager*) {});
    manager.SetGuideManager(shared);
    manager.guid = {Ref<RectTransform>(&first), Ref<RectTransform>(&second)};
    manager.Display(0);
    // Taken as a copy, so that it still holds the first step's bounds after the switch. The second
    // step lies 660 lower, so holes that followed it would differ.
    const auto bounds = guide.Mask()->Bounds();
    manager.Display(1);
    EXPECT_FALSE(first.GetNode().ActiveSelf());
    EXPECT_TRUE(second.GetNode().ActiveSelf());
    EXPECT_EQ(guide.Mask()->Bounds().size(), bounds.size());
    EXPECT_EQ(guide.Mask()->Bounds()[0], bounds[0]);
    manager.Hide();
    EXPECT_FALSE(guide.isShowing());
    EXPECT_FALSE(second.GetNode().ActiveSelf());
}

} // namespace
