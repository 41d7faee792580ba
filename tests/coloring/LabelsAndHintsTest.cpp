/*
 * Checks the aids that guide the player: the numbers drawn on the regions, and the hints that
 * highlight a number or fly the camera to it. LabelsTest runs with the tutorial finished, so that
 * no hint disturbs the zoom, and replaces the size and visibility curves to force a case.
 * HintsTest starts with the tutorial still open and follows the hint from Tutorial or Rewarded
 * back to Default, along with the highlight's material, the camera and the hint button's opacity.
 * Many checks wait about a second for flights and fades to end.
 */
#include "ColoringFixture.h"

#include <algorithm>

#include "coloring/CanvasInput.h"
#include "coloring/HintMaterialDisplay.h"
#include "painting/Utility.h"
#include "coloring/Label.h"
#include "coloring/LabelViewModel.h"
#include "coloring/PaletteButton.h"
#include "coloring/PaletteUIController.h"
#include "coloring/PinchController.h"
#include "coloring/RewardedHintButton.h"
#include "coloring/ScalableLabelsUI.h"
#include "engine/core/Node.h"
#include "engine/gfx/Material.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "painting/Canvas.h"
#include "painting/CanvasAnimation.h"

#include <set>

using coloring_test::ColoringFixture;
using coloring_test::TestPage;

namespace {

// With a single key the value does not depend on the zoom, so a test can set label size and
// visibility limit as plain numbers.
engine::timeline::AnimationCurve Constant(float value) {
    engine::timeline::AnimationCurve curve;
    curve.AddKey(0, value, engine::timeline::Interpolation::Linear);
    return curve;
}

struct LabelsTest : ColoringFixture {
    LabelsTest() {
        userProgress->tutorialCompleted = true;
        Build();
    }
    coloring::ScalableLabelsUI& Labels() const { return *canvas->Find("ColoringScreen/Viewport/Picture/Labels")->GetComponent<coloring::ScalableLabelsUI>(); }
    coloring::PinchController& Pinch() const { return *Controller().m_pinchController.Get(); }
    // Half a second lets the screen close and give its page back before the next one opens.
    // Painted regions are kept, since leaving does not reset progress.
    void Reopen(int page) {
        Screen().OnBackClicked();
        Run(0.5);
        Open(page);
    }
};

} // namespace

TEST_F(LabelsTest, EveryRegionCarriesItsNumberAtItsCentre) {
    Open(0);
    std::vector<std::string> texts;
    for (auto* model : Labels().ViewModels()) texts.push_back(model->Text());
    // One label per region in region order. The text is the group index plus one, so group 0 reads
    // "1" on its three regions.
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "1", "1", "2", "2"}));
    const auto& models = Labels().ViewModels();
    EXPECT_EQ(models[3]->Position(), TestPage::Center(3, 3, 2));
    EXPECT_TRUE(models[0]->Active());
    EXPECT_TRUE(models[0]->Visible()) << "shown as soon as the page opens";

    // A page with fewer regions reuses the labels, one per region, and hides the rest.
    Reopen(1);
    // Still the five labels made for the first page: the second needs four and creates none.
    EXPECT_EQ(Labels().Pool()->CreatedCount(), 5u);
    EXPECT_EQ(Labels().ViewModels().size(), 4u);
    // Two regions sharing one label would give the right count above, but collapse to a single
    // entry in a set.
    std::set<const coloring::LabelViewModel*> distinct(Labels().ViewModels().begin(), Labels().ViewModels().end());
    EXPECT_EQ(distinct.size(), 4u);
    int inactive = 0;
    // The argument includes inactive nodes; without it the spare label would not be found. Five
    // labels for four regions leave one inactive.
    for (auto* node : canvas->Find("ColoringScreen/Viewport/Picture/Labels")->GetComponentsInChildren<coloring::Label>(true))
        inactive += node->GetNode().ActiveSelf() ? 0 : 1;
    EXPECT_EQ(inactive, 1);
}

TEST_F(LabelsTest, LabelsShowOnlyWhenLargeEnoughForTheirZoom) {
    // The visibility curve gives the least size at which a label shows: 40 is below 50 and hides
    // it, the later 60 is above and shows it.
    Labels().m_visibilityCurve = Constant(50);
    Labels().m_sizeCurve = Constant(40);
    Open(0);
    Pinch().AutoPilotTo({0.5f, 0.5f}, 3, coloring::AutopilotStyle::Intro, nullptr);
    Run(1.2);
    EXPECT_FALSE(Labels().ViewModels()[0]->Visible());
    Labels().m_sizeCurve = Constant(60);
    // The page is opened again so that its labels are set up with the new size curve.
    Reopen(0);
    EXPECT_TRUE(Labels().ViewModels()[0]->Visible());
    EXPECT_FLOAT_EQ(Labels().ViewModels()[0]->Size(), 60);
}

TEST_F(LabelsTest, AShownLabelNeverReachesPastItsRegion) {
    // Asked for far larger labels than the regions hold.
    Labels().m_sizeCurve = Constant(2000);
    // A limit of 0 keeps labels from being hidden for being too small, as the loop skips hidden
    // ones and would then check nothing.
    Labels().m_visibilityCurve = Constant(0);
    Open(0);
    const auto& mask = *pages.at("small")->MaskTexture();
    for (float scale : {1.0f, 2.0f, 3.5f}) {
        Pinch().AutoPilotTo({0.4f, 0.6f}, scale, coloring::AutopilotStyle::Intro, nullptr);
        Run(1.2);
        int checked = 0;
        for (auto* label : canvas->Find("ColoringScreen/Viewport/Picture/Labels")->GetComponentsInChildren<coloring::Label>()) {
            if (!label->ViewModel().Visible()) continue;
            // The mask's colour under the label's position tells which region it belongs to. The
            // result is dereferenced unchecked, so the position must lie in a region.
            const auto blob = *Controller().Tracker().FindBlobIndex(mask.Sample(label->ViewModel().Position().x, label->ViewModel().Position().y));
            const auto want = Controller().Page()->AllBlobColors()[static_cast<std::size_t>(blob)];
            auto* rect = label->GetNode().GetComponent<engine::ui::RectTransform>();
            for (const auto corner : rect->GetWorldCorners()) {
                auto* input = canvas->Find("ColoringScreen/Viewport/Picture")->GetComponent<coloring::CanvasInput>();
                const auto page = input->ToPage(corner);
                // Just inside the corner, so a corner on the border still counts as inside.
                const auto toward = label->ViewModel().Position() - page;
                // Moves the corner 2% of the way to the label's position: a corner 0.1 away from
                // it is tested 0.002 further in.
                const auto p = page + toward * 0.02f;
                EXPECT_TRUE(painting::Utility::Compare(mask.Sample(p.x, p.y), want)) << "label " << label->ViewModel().Text() << " at scale " << scale;
            }
            ++checked;
        }
        // Without this count the test would also pass if no label were visible. All five have to
        // be checked at each of the three scales.
        EXPECT_EQ(checked, 5);
    }
}

TEST_F(LabelsTest, NumbersOnDarkColoursAreWhite) {
    Open(0);
    auto* palette = canvas->Find("ColoringScreen/Palette")->GetComponent<coloring::PaletteUIController>();
    auto& button = *palette->Buttons()[0].Get();
    // The two greys stand on either side of the limit: 0.19 gives a white number, 0.2 already a
    // black one. Equal channels leave the weighting of red, green and blue out of it.
    button.SetColor(0, {0.19f, 0.19f, 0.19f, 1}, 0, 3, 3);
    EXPECT_EQ(button.m_counter->GetColor().r, 1.0f);
    button.SetColor(0, {0.2f, 0.2f, 0.2f, 1}, 0, 3, 3);
    EXPECT_EQ(button.m_counter->GetColor().r, 0.0f);
    EXPECT_EQ(button.m_counter->Text(), "1");
}

namespace {

struct HintsTest : ColoringFixture {
    // Leaves `tutorialCompleted` false. Tests that want ordinary play set it themselves before
    // Open.
    HintsTest() { Build(); }
    engine::gfx::Material& Highlight() const {
        auto* image = canvas->Find("ColoringScreen/Viewport/Picture/Highlight")->GetComponent<engine::ui::RawImage>();
        return *image->Material().As<engine::gfx::Material>();
    }
    coloring::RewardedHintButton& HintButton() const { return *canvas->Find("ColoringScreen/HintButton")->GetComponent<coloring::RewardedHintButton>(); }
    float HintAlpha() const { return HintButton().m_group->Alpha(); }
    coloring::PinchController& Pinch() const { return *Controller().m_pinchController.Get(); }
};

} // namespace

TEST_F(HintsTest, TheFirstPagesTeachUntilThreeNumbersAreDone) {
    Open(3); // four numbers of one region each
    EXPECT_EQ(Controller().CurrentHint(), coloring::HintRequest::Tutorial);
    EXPECT_EQ(Highlight().GetFloat(coloring::HintMaterialDisplay::Glow), 1.0f);
    EXPECT_EQ(Highlight().GetFloat(coloring::HintMaterialDisplay::Colored), 1.0f);
    EXPECT_EQ(Highlight().GetFloat(coloring::HintMaterialDisplay::Alpha), 0.0f);
    // Open has already run half a second, so the flight may be under way or over; either counts.
    EXPECT_TRUE(Pinch().IsOnAutopilot() || Pinch().CurrentScale() > 1.5f) << "the camera flies in to number 1";
    // What the player sees under the paint: number 1 in colour, nothing else.
    auto colouredPixels = [&] {
        auto* image = canvas->Find("ColoringScreen/Viewport/Picture/Highlight")->GetComponent<engine::ui::RawImage>();
        const auto picture = image->Texture().As<engine::gfx::Texture>();
        int coloured = 0;
        for (int y = 0; y < picture->Height(); ++y) {
            for (int x = 0; x < picture->Width(); ++x) {
                const auto p = picture->PixelAt(x, y);
                const auto [lo, hi] = std::minmax({engine::gfx::PixelR(p), engine::gfx::PixelG(p), engine::gfx::PixelB(p)});
                // The gap between strongest and weakest channel separates colour from grey: (100,
                // 105, 102) differs by 5 and counts as grey, (200, 60, 40) by 160 and counts as
                // coloured.
                coloured += hi - lo > 8;
            }
        }
        return coloured;
    };
    Step();
    EXPECT_GT(colouredPixels(), 0) << "the tutorial marks number 1 in its colour";
    Run(1.2);
    EXPECT_NEAR(Pinch().CurrentScale(), 2.0f, 0.01f);
    EXPECT_EQ(HintAlpha(), 0.0f) << "no paid hint during the tutorial";

    // Each number has one region, so each tap finishes a number and the next one is selected by
    // itself. Tapping in region order therefore needs no PickNumber.
    for (int region = 0; region < 3; ++region) {
        // The hint may have zoomed in on one region; without returning the camera, the region to
        // tap could lie outside the visible part.
        Controller().m_pinchController->Repose();
        Step();
        TapRegion(region, 2, 2);
        Run(1.1);
    }
    EXPECT_TRUE(userProgress->tutorialCompleted);
    EXPECT_EQ(Controller().CurrentHint(), coloring::HintRequest::Default);
    EXPECT_EQ(Highlight().GetFloat(coloring::HintMaterialDisplay::Alpha), 1.0f) << "the checkerboard returns";
    // The material has changed by now, but the picture is examined after another frame, once it
    // has been drawn with the new values.
    Step();
    EXPECT_EQ(colouredPixels(), 0) << "the plain checker is grey";
    Run(1.1);
    EXPECT_EQ(HintAlpha(), 1.0f);
}

TEST_F(HintsTest, APageWithThreeNumbersDoneStartsPlainAndEndsTheTutorialAtTheNext) {
    // Three numbers are already done on opening, which is enough for plain hints but does not set
    // the flag. That happens when the next number is finished, here within the frame of the tap.
    store->SetString("PageProgress_3", "1110");
    Open(3);
    EXPECT_EQ(Controller().CurrentHint(), coloring::HintRequest::Default);
    EXPECT_FALSE(userProgress->tutorialCompleted);
    EXPECT_FALSE(Pinch().IsOnAutopilot());
    TapRegion(3, 2, 2);
    EXPECT_TRUE(userProgress->tutorialCompleted);
}

TEST_F(HintsTest, ARewardedVideoFliesToTheNextRegion) {
    userProgress->tutorialCompleted = true;
    Open(3);
    // Waits for the hint button to fade in. The two assertions below make sure that the later
    // flight and fade come from the video.
    Run(1.1);
    ASSERT_EQ(HintAlpha(), 1.0f);
    ASSERT_FALSE(Pinch().IsOnAutopilot());
    auto* rect = HintButton().GetNode().GetComponent<engine::ui::RectTransform>();
    engine::Input::Click(rect->LocalToScreen(rect->GetRect().Center()));
    Step(2);
    EXPECT_EQ(sdk->CountOf("OpenAd"), 1u);
    EXPECT_TRUE(HintButton().IsWaitingForVideo());
    // A second click while the first video is still pending; the count has to stay at one.
    engine::Input::Click(rect->LocalToScreen(rect->GetRect().Center()));
    Step(2);
    EXPECT_EQ(sdk->CountOf("OpenAd"), 1u) << "one video at a time";
    // The video ends when the test says so. Until then the hint has not been granted and the
    // button keeps waiting.
    sdk->CompleteAd(coloring::RewardedHintButton::PLACEMENT, platform::AdResult::Success);
    Step(2);
    EXPECT_EQ(Controller().CurrentHint(), coloring::HintRequest::Rewarded);
    EXPECT_TRUE(Pinch().IsOnAutopilot());
    Run(1.1);
    EXPECT_EQ(HintAlpha(), 0.0f) << "hidden while the hint lasts";
    // Region 0 is all of number 1, so this tap finishes the number and with it the hint. The
    // camera has flown there, so no Repose is needed first.
    TapRegion(0, 2, 2);
    EXPECT_EQ(Controller().CurrentHint(), coloring::HintRequest::Default) << "a rewarded hint lasts one number";
    Run(1.1);
    EXPECT_EQ(HintAlpha(), 1.0f);
}
