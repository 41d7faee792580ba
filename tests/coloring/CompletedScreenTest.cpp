#include "ColoringFixture.h"

#include "coloring/CompletedScreen.h"
#include "coloring/CompletedScreenRequest.h"
#include "coloring/PinchController.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

using coloring_test::ColoringFixture;

namespace {

// The finished-page screen over the album, opened from a page button at the album's lower left.
struct CompletedScreenTest : ColoringFixture {
    coloring::CompletedScreen* screen = nullptr;
    engine::ui::RectTransform* pageButton = nullptr;

    CompletedScreenTest() {
        Build();
        pageButton = &engine::ui::Layout::Rect(*canvas, "AlbumPage", 250, 500, 300, 300);
        screen = &coloring::ColoringScreenBuilder::BuildCompletedScreen(*canvas);
        Step();
    }
    static engine::ui::Rect OnScreen(const engine::ui::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return engine::ui::Rect::MinMax(c[0], c[2]);
    }
    engine::ui::RectTransform& Frame() const { return *screen->m_paperFrame.Get(); }
    engine::ui::RectTransform& Picture() const { return *canvas->Find("CompletedScreen/Frame/Picture")->GetComponent<engine::ui::RectTransform>(); }
    coloring::PinchController& Pinch() const { return *screen->m_pinch.Get(); }
    void OpenFinished() {
        screens->Push(coloring::CompletedScreen::SCREEN_ID,
                      std::make_shared<coloring::CompletedScreenRequest>(engine::Ref<engine::ui::RectTransform>(pageButton), app::PageID(0)), {});
    }
    // The wheel turned towards the player over the picture's middle, as a desktop player zooms in.
    void ZoomIn() {
        engine::Input::Move(OnScreen(Frame()).Center());
        engine::Input::Wheel({0, 6});
        Step();
    }
    // Checks the picture covers exactly the frame: the whole page, no zoom.
    void ExpectWholePicture(const char* when) const {
        const auto frame = OnScreen(Frame()), picture = OnScreen(Picture());
        EXPECT_NEAR(picture.x, frame.x, 0.5f) << when;
        EXPECT_NEAR(picture.y, frame.y, 0.5f) << when;
        EXPECT_NEAR(picture.width, frame.width, 0.5f) << when;
        EXPECT_NEAR(picture.height, frame.height, 0.5f) << when;
    }
};

} // namespace

// The frame grows from the page's button to full size in a quarter second, showing the whole
// picture all the way, with pan and zoom off until it has arrived; a visit after zooming in
// starts again from the whole picture.
TEST_F(CompletedScreenTest, TheFrameGrowsFromThePageButtonShowingTheWholePictureEveryVisit) {
    const auto full = OnScreen(Frame());
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        OpenFinished();
        EXPECT_EQ(TopScreen(), coloring::CompletedScreen::SCREEN_ID);
        const auto start = OnScreen(Frame());
        EXPECT_EQ(start, OnScreen(*pageButton)) << "it starts on the page button";
        ExpectWholePicture("at the start of the grow");
        EXPECT_FALSE(Pinch().Enabled());
        Run(0.1);
        ZoomIn(); // ignored while it grows
        const auto middle = OnScreen(Frame());
        EXPECT_GT(middle.width, start.width);
        EXPECT_LT(middle.width, full.width);
        ExpectWholePicture("while it grows");
        EXPECT_FALSE(Pinch().Enabled());
        Run(0.2);
        EXPECT_EQ(OnScreen(Frame()), full);
        EXPECT_TRUE(Pinch().Enabled()) << "pan and zoom once it has arrived";
        ExpectWholePicture("when it has arrived");

        // The player zooms in, then goes back to the album.
        ZoomIn();
        Run(1);
        ASSERT_GT(Pinch().CurrentScale(), 1.5f);
        ASSERT_GT(OnScreen(Picture()).width, full.width * 1.5f);
        screen->OnBackClicked();
        Run(0.5);
        ASSERT_EQ(TopScreen(), "Album");
    }
}
