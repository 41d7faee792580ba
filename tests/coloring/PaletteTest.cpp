#include "ColoringFixture.h"

#include "coloring/PaletteButton.h"
#include "coloring/PaletteUIController.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

using coloring_test::ColoringFixture;

namespace {

// The palette strip of the coloring screen, played through the input layer.
struct PaletteTest : ColoringFixture {
    PaletteTest() {
        userProgress->tutorialCompleted = true;
        Build();
    }
    coloring::PaletteUIController& Palette() const {
        return *canvas->Find("ColoringScreen/Palette")->GetComponent<coloring::PaletteUIController>();
    }
    coloring::PaletteButton& Button(int group) const { return *Palette().Buttons()[static_cast<std::size_t>(group)].Get(); }
    float Scale(int group) const { return Button(group).GetNode().transform.localScale.x; }
    engine::ui::RectTransform& Strip() const { return *canvas->Find("ColoringScreen/Palette")->GetComponent<engine::ui::RectTransform>(); }
    engine::ui::RectTransform& Content() const { return *canvas->Find("ColoringScreen/Palette/Content")->GetComponent<engine::ui::RectTransform>(); }
    // A rectangle's extent on the screen, from its world corners.
    static engine::ui::Rect OnScreen(const engine::ui::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return engine::ui::Rect::MinMax(c[0], c[2]);
    }
    engine::ui::Rect ButtonOnScreen(int group) const { return OnScreen(*Button(group).GetNode().GetComponent<engine::ui::RectTransform>()); }
    // A finger swiping the strip from right to left (or back), as far as the screen allows.
    void Swipe(bool left) {
        const float y = OnScreen(Strip()).Center().y;
        engine::Input::Drag(left ? engine::Vec2{1000, y} : engine::Vec2{80, y}, left ? engine::Vec2{80, y} : engine::Vec2{1000, y});
        Step(8);
    }
};

} // namespace

// Picking another number while a finished one is still on its way out does not bring the
// finished one back: whenever the pick comes, its button ends shrunk away and inactive, and
// its place can no longer select a number with nothing left.
TEST_F(PaletteTest, AFinishedNumbersButtonShrinksAwayWhateverIsPickedWhileItGoes) {
    Open(1); // numbers {0, 1}, {2}, {3} of a 2 x 2 grid
    for (const double delay : {0.0, 0.1, 0.2, 0.3, 0.4, 0.6}) {
        SCOPED_TRACE(testing::Message() << "number 3 picked " << delay << " s after number 2 was finished");
        Controller().ResetLevel();
        Run(0.5);
        ASSERT_TRUE(Button(1).GetNode().ActiveSelf());
        PickNumber(1);
        Run(0.5);
        const auto place = ButtonOnScreen(1).Center();
        TapRegion(2, 2, 2); // number 2's only region
        Run(delay);
        PickNumber(2);
        Run(1.0);
        EXPECT_FALSE(Button(1).GetNode().ActiveSelf());
        EXPECT_EQ(Scale(1), 0.0f);
        EXPECT_FLOAT_EQ(Scale(2), 1.3f);
        EXPECT_EQ(Controller().SelectedGroup(), 2);
        // Where the finished button stood, the row has closed up: number 3 is there, and stays selected.
        engine::Input::Click(place);
        Step();
        EXPECT_EQ(Controller().SelectedGroup(), 2);
        EXPECT_EQ(Controller().BlobsLeft(1), 0);
    }
}

// Tapping the selected number changes nothing: it stays enlarged, and no press animation runs
// on it. The other buttons keep their press animation.
TEST_F(PaletteTest, TappingTheSelectedNumberLeavesItEnlarged) {
    Open(0);
    Run(0.5);
    ASSERT_EQ(Controller().SelectedGroup(), 0);
    ASSERT_FLOAT_EQ(Scale(0), 1.3f);
    RecordEvents();

    PickNumber(0);
    Run(0.5);
    EXPECT_FLOAT_EQ(Scale(0), 1.3f);
    EXPECT_TRUE(events.empty()) << "nothing is selected again";

    // Held down, the selected button does not give way; an unselected one does.
    const auto selected = ButtonOnScreen(0).Center(), other = ButtonOnScreen(1).Center();
    engine::Input::Press(selected);
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(0), 1.3f);
    engine::Input::Release(selected);
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(0), 1.3f);
    engine::Input::Press(other);
    Run(0.2);
    EXPECT_LT(Scale(1), 1.0f) << "the press animation of an unselected button";
    engine::Input::Release(other);
    Run(0.5);
    EXPECT_EQ(Controller().SelectedGroup(), 1);
    EXPECT_FLOAT_EQ(Scale(1), 1.3f);
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
    PickNumber(1);
    Run(0.5);
    EXPECT_FLOAT_EQ(Scale(1), 1.3f);
}

// The strip scrolls only as far as the page has buttons: swiped to its end it shows the last
// button whole at its right, it closes up when a number is finished, and a page whose buttons
// fit does not scroll at all. Swipes never move the row up or down.
TEST_F(PaletteTest, TheStripScrollsNoFurtherThanThePagesButtons) {
    Open(4); // eight numbers: more than the strip's width shows
    Run(0.5);
    const auto strip = OnScreen(Strip());
    const float rowY = OnScreen(Content()).y;
    EXPECT_FLOAT_EQ(OnScreen(Content()).Center().y, strip.Center().y) << "the row runs along the strip's middle";
    EXPECT_GE(ButtonOnScreen(0).x, strip.x) << "the first button shows whole";
    for (int i = 0; i < 4; ++i) Swipe(true);
    auto row = OnScreen(Content());
    EXPECT_FLOAT_EQ(row.x + row.width, strip.x + strip.width) << "the row's end stops at the strip's end";
    EXPECT_FLOAT_EQ(row.y, rowY);
    EXPECT_LE(ButtonOnScreen(7).x + ButtonOnScreen(7).width, strip.x + strip.width);
    EXPECT_GE(ButtonOnScreen(7).x, strip.x);

    // Finishing the last number: its button goes, and the row's end follows.
    PickNumber(7);
    Run(0.5);
    TapRegion(7, 4, 2);
    Run(1.5);
    ASSERT_FALSE(Button(7).GetNode().ActiveSelf());
    row = OnScreen(Content());
    EXPECT_FLOAT_EQ(row.x + row.width, strip.x + strip.width) << "no empty strip after the last button";
    Swipe(true);
    EXPECT_FLOAT_EQ(OnScreen(Content()).x + OnScreen(Content()).width, strip.x + strip.width);
    EXPECT_LE(ButtonOnScreen(6).x + ButtonOnScreen(6).width, strip.x + strip.width);
    for (int i = 0; i < 4; ++i) Swipe(false);
    EXPECT_FLOAT_EQ(OnScreen(Content()).x, strip.x) << "and back to the row's start";

    // A page of two numbers: its row fits, and swipes leave it where it is.
    Screen().OnBackClicked();
    Run(0.5);
    Open(0);
    Run(0.5);
    const auto before = OnScreen(Content());
    EXPECT_LE(before.width, strip.width);
    EXPECT_FLOAT_EQ(before.Center().y, strip.Center().y);
    for (const bool left : {true, true, false}) {
        Swipe(left);
        EXPECT_EQ(OnScreen(Content()), before);
    }
    EXPECT_GE(ButtonOnScreen(0).x, strip.x);
    EXPECT_LE(ButtonOnScreen(1).x + ButtonOnScreen(1).width, strip.x + strip.width);
}
