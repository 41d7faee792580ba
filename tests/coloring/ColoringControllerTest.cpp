/*
 * Plays coloring pages through taps and screen calls and checks what comes out: paint pixels, the
 * saved progress string, the order of events, haptics, ads and the screen on top. Each test builds
 * the screen anew, opens a page, then advances the engine by a known number of frames, so that a
 * flood or a sliding palette can be examined halfway. Event lists start where a test calls
 * RecordEvents or clears them, whereas the request's own callbacks are recorded from Open on.
 */
#include "ColoringFixture.h"

#include "coloring/PaletteButton.h"
#include "coloring/PaletteUIController.h"
#include "coloring/PinchController.h"
#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "painting/Canvas.h"
#include "painting/CanvasAnimation.h"
#include "painting/CanvasUIDisplay.h"
#include "screens/ScreenManager.h"
#include "tests/support/LogCapture.h"

using coloring_test::ColoringFixture;
using coloring_test::TestPage;

namespace {

// Cells of the "small" page: 3 x 2, number 1 = regions 0, 1, 2, number 2 = regions 3, 4; region 5 is outside.
constexpr int COLUMNS = 3, ROWS = 2;

struct ControllerTest : ColoringFixture {
    ControllerTest() {
        // Must be set before a page opens: while it is false, an unfinished page can start on the
        // tutorial hint, which moves the camera by itself.
        userProgress->tutorialCompleted = true;
        Build();
    }
    // Whether every pixel of a cell of the small page shows its paint.
    bool Painted(int region) const {
        const auto& paint = *Controller().Canvas()->ColorTexture;
        // Regions are numbered row by row, so region 4 has column 4 % 3 = 1 and row 4 / 3 = 1, and
        // its cell starts one CELL in from both edges.
        const int x0 = (region % COLUMNS) * TestPage::CELL, y0 = (region / COLUMNS) * TestPage::CELL;
        // The expected paint is the page's main texture, pixel for pixel. It is taken from
        // "small", so the result means nothing while another page is open.
        const auto& main = *pages.at("small")->MainTexture();
        for (int y = y0; y < y0 + TestPage::CELL; ++y)
            for (int x = x0; x < x0 + TestPage::CELL; ++x)
                if (paint.PixelAt(x, y) != main.PixelAt(x, y)) return false;
        return true;
    }
    // Stricter than the negation of Painted: a single pixel of paint in the cell makes it false,
    // so a half-flooded region is neither Painted nor Clean.
    bool Clean(int region) const {
        const auto& paint = *Controller().Canvas()->ColorTexture;
        const int x0 = (region % COLUMNS) * TestPage::CELL, y0 = (region / COLUMNS) * TestPage::CELL;
        for (int y = y0; y < y0 + TestPage::CELL; ++y)
            for (int x = x0; x < x0 + TestPage::CELL; ++x)
                if (paint.PixelAt(x, y) != 0u) return false;
        return true;
    }
    // Takes the 0-based group, not the number shown on the button. Buttons of finished numbers
    // stay in the list and are merely inactive, so indices do not shift as a page progresses.
    coloring::PaletteButton& Button(int group) const {
        auto* palette = canvas->Find("ColoringScreen/Palette")->GetComponent<coloring::PaletteUIController>();
        return *palette->Buttons()[static_cast<std::size_t>(group)].Get();
    }
};

} // namespace

TEST_F(ControllerTest, ATapFloodsItsRegionFromTheTapPointAndStoresIt) {
    Open(0);
    ASSERT_TRUE(Controller().Page());
    EXPECT_EQ(TopScreen(), "ColoringScreen");
    EXPECT_EQ(Controller().SelectedGroup(), 0);
    RecordEvents();

    // Near the left edge of region 1: the flood grows from there.
    Tap({(1 + 0.1f) / COLUMNS, 0.25f});
    // One digit per region in region order, so region 1 sets the second of five. Region 5 belongs
    // to no number and has no digit.
    EXPECT_EQ(Stored(0), "01000") << "stored at the tap, before the flood has drawn anything";
    EXPECT_EQ(haptics->CountOf("LightFeedback"), 1u) << "a light vibration for the painted region";
    EXPECT_EQ(events, (std::vector<std::string>{"TintColored 0 stored "})) << "the region is stored after TintColored";
    // With the frame inside Tap this makes 9 frames, about 0.14 s: long enough for paint near the
    // tap, too short for the flood to cross the cell.
    Step(8);
    const auto& paint = *Controller().Canvas()->ColorTexture;
    const int y = TestPage::CELL / 2;
    EXPECT_NE(paint.PixelAt(TestPage::CELL + 2, y), 0u) << "painted near the tap first";
    EXPECT_EQ(paint.PixelAt(2 * TestPage::CELL - 1, y), 0u) << "not yet at the far side";
    Run(1.0);
    EXPECT_TRUE(Painted(1));
    EXPECT_TRUE(Clean(0));
    EXPECT_TRUE(Clean(3));
}

TEST_F(ControllerTest, TapsThatNameNothingToPaintChangeNothing) {
    Open(0);
    RecordEvents();
    // Taken before the taps and compared after some frames, which also catches drawing that would
    // leave the pixels looking the same.
    const auto version = Controller().Canvas()->Version;
    TapRegion(3, COLUMNS, ROWS); // number 2 while number 1 is selected
    TapRegion(5, COLUMNS, ROWS); // outside every region
    Tap({1.0f / COLUMNS, 0.25f}); // on the border of regions 0 and 1: a blend of both colours
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(store->HasKey("PageProgress_0"));
    EXPECT_EQ(haptics->CountOf("LightFeedback"), 0u) << "no vibration without paint";
    Step(4);
    EXPECT_EQ(Controller().Canvas()->Version, version);

    TapRegion(0, COLUMNS, ROWS);
    // Lets the flood end first, so that the next tap meets a region that is already painted and
    // not one still being filled.
    Run(1.1);
    events.clear();
    TapRegion(0, COLUMNS, ROWS); // already painted
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Stored(0), "10000");
    EXPECT_EQ(haptics->CountOf("LightFeedback"), 1u) << "one vibration for the one region painted";
}

TEST_F(ControllerTest, ASecondTapWithinAFloodFinishesTheFirst) {
    Open(0);
    TapRegion(0, COLUMNS, ROWS);
    Step(4);
    // Tap runs a single frame, so region 0 can be full on the next line only if the new tap
    // completed the old flood instead of letting it run on.
    TapRegion(2, COLUMNS, ROWS);
    EXPECT_TRUE(Painted(0)) << "the first flood is completed at once";
    EXPECT_EQ(Stored(0), "10100");
    EXPECT_EQ(haptics->CountOf("LightFeedback"), 2u) << "one light vibration per painted region";
    EXPECT_EQ(haptics->CountOf("MediumFeedback"), 0u);
    Run(1.1);
    EXPECT_TRUE(Painted(0));
    EXPECT_TRUE(Painted(2));
    EXPECT_TRUE(Clean(1));
}

TEST_F(ControllerTest, FinishingAMiddleNumberSelectsTheFirstOneLeft) {
    Open(1); // numbers {0, 1}, {2}, {3} of a 2 x 2 grid
    RecordEvents();
    PickNumber(1);
    EXPECT_EQ(Controller().SelectedGroup(), 1);
    events.clear();
    // Region 2 is the one region of number 2, so this tap both paints it and finishes the number.
    // The event list was cleared just before to drop the selection made by PickNumber.
    TapRegion(2, 2, 2);
    // Flood, TintColored, stored, then the next number (the first with a region left) before the finished one.
    EXPECT_EQ(events, (std::vector<std::string>{"TintColored 1 stored ", "ColorSelected 0", "ColorCompleted 1 stored 0010"}));
    EXPECT_EQ(Controller().SelectedGroup(), 0);
    Run(0.3);
    EXPECT_FLOAT_EQ(Button(0).GetNode().transform.localScale.x, 1.3f) << "the newly selected number grows";
    // The shrinking takes longer than the growing checked above, so the finished button is
    // examined after about 0.6 s in total.
    Run(0.3);
    EXPECT_FALSE(Button(1).GetNode().ActiveSelf()) << "a finished number's button shrinks away";
    EXPECT_EQ(Button(1).GetNode().transform.localScale.x, 0.0f);
    EXPECT_TRUE(Button(2).GetNode().ActiveSelf());
}

TEST_F(ControllerTest, SavedPaintShowsAtOnceAndTheFirstUnfinishedNumberIsSelected) {
    // Has to be stored before Open, which restores the paint from it. The digits mark regions 0
    // and 1, which together make up the whole first number.
    store->SetString("PageProgress_1", "1100");
    Open(1);
    // Number 1 is finished: its button is gone, the others keep their numbers.
    EXPECT_EQ(Controller().SelectedGroup(), 1);
    EXPECT_FALSE(Button(0).GetNode().ActiveSelf());
    EXPECT_TRUE(Button(1).GetNode().ActiveSelf());
    EXPECT_EQ(Button(1).m_counter->Text(), "2");
    EXPECT_EQ(Button(2).m_counter->Text(), "3");
    EXPECT_TRUE(Controller().Canvas()->ColorAnimation->IsFinished()) << "no flood for saved paint";
    const auto& paint = *Controller().Canvas()->ColorTexture;
    // These two pixels lie in region 0, saved as painted, and in region 2 right above or below it
    // in the next row, saved as unpainted.
    EXPECT_NE(paint.PixelAt(2, 2), 0u);
    EXPECT_EQ(paint.PixelAt(2, TestPage::CELL + 2), 0u);

    // Resetting works on the open page: progress, selection and paint all go back without
    // reopening it.
    Controller().ResetLevel();
    EXPECT_EQ(Stored(1), "0000");
    EXPECT_EQ(Controller().SelectedGroup(), 0);
    EXPECT_EQ(Controller().Canvas()->ColorTexture->PixelAt(2, 2), 0u);
}

TEST_F(ControllerTest, TheLastRegionWinsThePageInOrderAndTheScreenCloses) {
    // Leaves region 4 alone unpainted. Number 1 is complete, so number 2 is selected on opening
    // and the winning tap needs no PickNumber.
    store->SetString("PageProgress_0", "11110");
    Open(0);
    RecordEvents();
    auto& strip = *canvas->Find("ColoringScreen/Palette")->GetComponent<engine::ui::RectTransform>();
    // Heights above the screen's foot.
    const float foot = canvas->Find("ColoringScreen")->GetComponent<engine::ui::RectTransform>()->GetWorldCorners()[0].y;
    // Corner 1 is an upper corner and corner 0 a lower one, so this is how far the strip still
    // rises above the foot: its full height when in place, 0 when gone.
    const auto stripTop = [&strip, foot] { return strip.GetWorldCorners()[1].y - foot; };
    // The slide is done with the pivot: at 0 the strip's lower edge sits on the foot, at 1 its
    // upper edge does, which puts the whole strip below the screen.
    EXPECT_EQ(strip.Pivot(), engine::Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(strip.GetWorldCorners()[0].y, foot) << "the palette stands on the screen's foot";
    auto& pinch = *Controller().m_pinchController.Get();
    // Zooms in beforehand, as the later check that the camera is back at scale 1 would otherwise
    // hold without any camera movement.
    pinch.AutoPilotTo({0.8f, 0.8f}, 2, coloring::AutopilotStyle::Jump, nullptr);
    Run(1.0);
    ASSERT_GT(pinch.CurrentScale(), 1.5f);
    TapRegion(4, COLUMNS, ROWS);
    EXPECT_EQ(events, (std::vector<std::string>{"TintColored 1 stored 11110", "ColorCompleted 1 stored 11111", "WinCallback", "WinStarted"}));
    events.clear();
    TapRegion(3, COLUMNS, ROWS); // during the win: nothing
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ads->interstitials.empty());
    // Counting the frame in each of the two taps, this is 18 frames after the win, when the strip
    // has to be strictly between its two end positions.
    Run(0.25);
    EXPECT_GT(stripTop(), 0) << "the palette is sliding out";
    EXPECT_LT(stripTop(), strip.Size().y);
    Run(0.35);
    EXPECT_EQ(strip.Pivot(), engine::Vec2(0.5f, 1));
    EXPECT_FLOAT_EQ(stripTop(), 0) << "the palette has slid out under the screen's foot";
    EXPECT_NEAR(pinch.CurrentScale(), 1.0f, 0.002f) << "the camera is back at rest before the win animation";
    EXPECT_FALSE(Controller().m_display->GetNode().ActiveSelf());
    EXPECT_TRUE(canvas->Find("ColoringScreen/WinPaper")->ActiveSelf());
    EXPECT_EQ(TopScreen(), "ColoringScreen");
    // Long enough for the win animation, the interstitial and the return to the album to follow
    // one another without further input.
    Run(4);
    EXPECT_EQ(ads->interstitials, (std::vector<std::string>{"ad_interstitial_afterColoringWin"}));
    EXPECT_EQ(events, (std::vector<std::string>{"WinBumpCallback", "WinEnded"}));
    EXPECT_EQ(TopScreen(), "Album");
    Run(0.5);
    EXPECT_FALSE(Controller().Page()) << "the page is given back once the screen is hidden";
    // Asks the loader and not the page itself, because the fixture's `pages` map keeps the page
    // data alive regardless.
    EXPECT_FALSE(loader->IsLoaded<painting::PageData>("small"));
    EXPECT_EQ(package->CountOf("ExtraLevelCompleted"), 1u);

    // The next page opens with its palette in place at once.
    Open(1);
    // The win left the pivot at 1 on this same strip, so opening a page has to put it back.
    EXPECT_EQ(strip.Pivot(), engine::Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(strip.GetWorldCorners()[0].y, foot);
    EXPECT_TRUE(Button(0).GetNode().ActiveInHierarchy());
}

TEST_F(ControllerTest, BackDuringAFloodKeepsEverythingPainted) {
    Open(0);
    TapRegion(0, COLUMNS, ROWS);
    Step(3);
    Screen().OnBackClicked();
    // Checked without a frame in between: the back click itself has to complete the flood, as the
    // album may take its picture right away.
    EXPECT_TRUE(Painted(0)) << "the flood is finished for the album's snapshot";
    // RecordEvents was not called here, so the list holds just the request's callbacks, and
    // neither win callback is among them.
    EXPECT_EQ(events, (std::vector<std::string>{"GiveUpCallback"}));
    EXPECT_EQ(ads->interstitials, (std::vector<std::string>{"ad_interstitial_afterColoringGiveUp"}));
    EXPECT_EQ(package->CountOf("ExtraLevelFailed"), 1u);
    Run(0.5);
    EXPECT_EQ(TopScreen(), "Album");
    EXPECT_EQ(Stored(0), "10000");
    EXPECT_FALSE(Controller().Page());
}

TEST_F(ControllerTest, APageThatCannotBeReadIsSaidSo) {
    LogCapture log;
    // Page 2 is listed in the book, but the reader finds no data for its key and throws. The
    // screen still opens and has to report the failure itself.
    Open(2);
    EXPECT_FALSE(Controller().Page());
    auto* status = canvas->Find("ColoringScreen/Status")->GetComponent<engine::ui::Label>();
    EXPECT_TRUE(status->GetNode().ActiveSelf());
    EXPECT_EQ(status->Text(), coloring::ColoringScreenController::FAILED_TEXT);
    EXPECT_NE(log.Text().find("broken"), std::string::npos);
    Screen().OnBackClicked();
    Run(0.5);
    EXPECT_EQ(TopScreen(), "Album");
}

TEST_F(ControllerTest, APageArrivingAfterThePlayerLeftIsGivenBack) {
    auto request = std::make_shared<coloring::ColoringRequest>(app::PageID(0), engine::Vec2{});
    // Pushed by hand because Open would step 32 frames and let the page load. No frame passes
    // between the push and the back click.
    screens->Push(coloring::ColoringScreenController::SCREEN_ID, request, {});
    Screen().OnBackClicked(); // before the page has arrived
    Run(0.5);
    EXPECT_FALSE(Controller().Page());
    EXPECT_FALSE(loader->IsLoaded<painting::PageData>("small"));
}
