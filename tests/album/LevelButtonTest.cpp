/*
 * Drives one album page button through a running engine and checks what the player would see:
 * preview, lock state, badge, shake, appearance and reduced line art. The fixture builds the node
 * tree by hand and connects the button's references, and each test then calls the button and steps
 * the engine by fixed frames. Results are read back from the nodes and images, so the animation
 * tests depend on how many frames have run. The last test looks at single pixels of the line
 * texture the button made from a large page.
 */
#include "album/LevelButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "platform/RecordingRegionalSdk.h"
#include "screens/ContentSwitcher.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// One page button as the album makes it, on a canvas of its own.
struct ButtonFixture {
    engine::Engine engine;
    std::shared_ptr<platform::RecordingRegionalSdk> sdk = std::make_shared<platform::RecordingRegionalSdk>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    album::LevelButton* button = nullptr;
    engine::ui::RawImage* image = nullptr;
    engine::ui::RawImage* lines = nullptr;
    engine::Node* badge = nullptr;
    engine::Node* unlocked = nullptr;
    engine::Node* locked = nullptr;

    ButtonFixture() {
        container->Bind<platform::IRegionalSdk>().FromInstance(sdk);
        // The injector has to be in place before the button is created, since the container
        // supplies the regional SDK whose readiness decides about the badge.
        engine.SetInjector(container);
        engine.Start();
        auto& canvas = engine.Scenes().PersistentScene().CreateNode("Canvas");
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
        auto& node = canvas.CreateChild("Page");
        // The node stays inactive while it is put together, so the button wakes with its
        // references and blank colour already set.
        node.SetActive(false);
        node.AddComponent<engine::ui::RectTransform>().SetSizeDelta({320, 640});
        node.AddComponent<engine::ui::Image>();
        auto& ui = node.AddComponent<engine::ui::Button>();
        unlocked = &node.CreateChild("Unlocked");
        unlocked->AddComponent<engine::ui::RectTransform>();
        image = &unlocked->AddComponent<engine::ui::RawImage>();
        auto& linesNode = unlocked->CreateChild("Lines");
        linesNode.AddComponent<engine::ui::RectTransform>();
        lines = &linesNode.AddComponent<engine::ui::RawImage>();
        locked = &node.CreateChild("Locked");
        locked->AddComponent<engine::ui::RectTransform>();
        badge = &node.CreateChild("Badge");
        auto& switcher = node.AddComponent<screens::ContentSwitcher>();
        switcher.m_defaultContent = unlocked;
        switcher.m_alternativeContent = locked;
        button = &node.AddComponent<album::LevelButton>();
        button->m_button = &ui;
        button->m_image = image;
        button->m_lines = lines;
        button->m_rewardBadge = badge;
        button->m_switcher = &switcher;
        button->m_blankColor = {0.5f, 0.5f, 0.5f, 1};
        node.SetActive(true);
        Frame();
    }
    // A 64th of a second is exact in binary, so 64 frames add up to one second without rounding
    // drift.
    void Frame(double seconds = 1.0 / 64) { engine.Step(seconds); }
    void Run(double seconds) {
        // Rounds to whole frames: 0.9 s gives 57.6, so 58 frames, and 0.3 s gives 19.2, so 19
        // frames.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 64)); ++i) Frame();
    }
    engine::Node& Node() const { return button->GetNode(); }
};

// The content does not matter to the callers; they only need a picture that is not null.
std::shared_ptr<engine::gfx::Image> Picture() { return std::make_shared<engine::gfx::Image>(4, 8); }

} // namespace

TEST(AlbumPageButton, WaitsForItsFirstPreview) {
    ButtonFixture f;
    EXPECT_FALSE(f.button->HasPreview());
    EXPECT_EQ(f.image->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(f.lines->Enabled());
    int loaded = 0;
    f.button->OnPreviewLoaded([&] { ++loaded; });
    // Two null pictures are no preview, so the waiting callback must stay pending.
    f.button->SetPreview(nullptr, nullptr);
    EXPECT_EQ(loaded, 0);
    // Outlines alone are a preview: an untouched page.
    f.button->SetPreview(nullptr, Picture());
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(f.lines->Enabled());
    EXPECT_TRUE(f.image->Texture().Empty());
    f.button->SetPreview(Picture(), nullptr);
    // The callback was used up by the first preview; replacing the picture does not run it again.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(f.image->GetColor(), engine::Color::White());
    EXPECT_FALSE(f.lines->Enabled());
    // Once a preview is there, a new wait runs at once.
    f.button->OnPreviewLoaded([&] { ++loaded; });
    EXPECT_EQ(loaded, 2);
}

TEST(AlbumPageButton, ShowsItsStateAndTheBadgeOnlyWhileTheAdvertIsReady) {
    ButtonFixture f;
    int clicks = 0;
    auto sub = f.button->Clicked.Subscribe([&](album::LevelButton&) { ++clicks; });
    // The readiness is set before SetState, and SetState is repeated after it changes, so the test
    // covers the badge as decided at that call.
    f.sdk->SetReady("item_mfzs", false);
    f.button->SetState(true, true);
    EXPECT_TRUE(f.unlocked->ActiveSelf());
    EXPECT_FALSE(f.locked->ActiveSelf());
    EXPECT_FALSE(f.badge->ActiveSelf());
    f.sdk->SetReady("item_mfzs", true);
    f.button->SetState(true, true);
    EXPECT_TRUE(f.badge->ActiveSelf());
    f.button->m_button->OnPointerClick({});
    EXPECT_EQ(clicks, 1);
    f.button->SetState(false, false);
    EXPECT_FALSE(f.unlocked->ActiveSelf());
    EXPECT_TRUE(f.locked->ActiveSelf());
    EXPECT_FALSE(f.badge->ActiveSelf());
    f.button->m_button->OnPointerClick({});
    // The count stays at 1 because a click on a page in the locked state does not reach Clicked.
    EXPECT_EQ(clicks, 1);
}

TEST(AlbumPageButton, ShakesUntilStoppedAndComesBackToRest) {
    ButtonFixture f;
    f.button->Shake(true);
    EXPECT_TRUE(f.button->IsShaking());
    // The random delay (0.5 s), the zoom (0.3 s) and part of the first tilt.
    f.Run(0.9);
    // The run is 58 frames, about 0.906 s. Delay and zoom take up to 0.8 s, which leaves about 0.1
    // s of tilt, enough for a rotation other than zero.
    EXPECT_GT(f.Node().transform.localScale.x, 1.05f);
    EXPECT_NE(f.Node().transform.localRotation, 0.0f);
    // A second start while shaking changes nothing; stopping puts it back at rest.
    f.button->Shake(true);
    f.button->Shake(false);
    EXPECT_FALSE(f.button->IsShaking());
    EXPECT_EQ(f.Node().transform.localRotation, 0.0f);
    EXPECT_EQ(f.Node().transform.localScale.x, 1.0f);
    // Another second of frames shows that no leftover tween tilts the button again after the stop.
    f.Run(1);
    EXPECT_EQ(f.Node().transform.localRotation, 0.0f);
}

TEST(AlbumPageButton, AppearsFromHiddenToFullSize) {
    ButtonFixture f;
    f.button->HideBeforeAppear();
    EXPECT_EQ(f.Node().transform.localScale.x, 0.0f);
    bool appeared = false;
    f.button->Appear([&] { appeared = true; });
    f.Run(0.3);
    EXPECT_FALSE(appeared);
    // After 19 frames, about 0.297 s, the scale is above 1: the button grows past its full size
    // and then settles, so the callback must not have run yet.
    EXPECT_GT(f.Node().transform.localScale.x, 1.0f);
    // These 13 frames bring the total to 32, exactly 0.5 s, by which time the animation has to be
    // over.
    f.Run(0.2);
    EXPECT_TRUE(appeared);
    EXPECT_FLOAT_EQ(f.Node().transform.localScale.x, 1.0f);
}

// A card is drawn several times smaller than its page: the page's thin strokes must
// reach it whole, not as the few pixels that sampling the full-size lines would catch.
TEST(AlbumPageButton, ThinStrokesOfThePageStayWholeOnTheCard) {
    ButtonFixture f;
    // At 300 units for 2048 page pixels, one card pixel covers about 6.8 page pixels, so picking
    // single pixels would mostly miss a stroke one pixel wide.
    f.lines->GetRectTransform().SetSizeDelta({300, 300});
    auto page = std::make_shared<engine::gfx::Image>(2048, 2048);
    // The background is transparent, so alpha tells strokes from empty paper.
    page->Fill({1, 1, 1, 0});
    // A grey stroke one page pixel wide, and a short dark dash, as the baked pages draw them.
    for (int y = 0; y < 2048; ++y) page->SetPixel(1001, y, {0.5f, 0.5f, 0.5f, 1});
    for (int x = 300; x < 302; ++x) page->SetPixel(x, 700, {0, 0, 0, 1});
    f.button->SetPreview(nullptr, page);

    const auto shown = f.lines->Texture().As<engine::gfx::Image>();
    ASSERT_NE(shown, nullptr);
    // The exact size is left to the button; between one and two pixels for each unit of the 300
    // wide rectangle is accepted.
    EXPECT_LE(shown->Width(), 600) << "the card gets lines of its own size";
    EXPECT_GE(shown->Width(), 300);
    const float scale = static_cast<float>(shown->Width()) / 2048.0f;
    // Where the stroke should land: for a width of 300, 1001 * 300 / 2048 is 146.6, so column 146.
    const int column = static_cast<int>(1001 * scale);
    int opaqueColumns = 0;
    // Row 0 is crossed by the long stroke only, as the dash lies at page row 700. One opaque pixel
    // means the stroke was neither lost nor widened.
    for (int x = 0; x < shown->Width(); ++x) opaqueColumns += shown->GetPixel(x, 0).a > 0.99f ? 1 : 0;
    EXPECT_EQ(opaqueColumns, 1) << "one card pixel wide";
    for (int y = 0; y < shown->Height(); ++y) {
        bool found = false;
        // One column to either side is allowed, because the reduction may round the position
        // differently from the calculation above.
        for (int x = std::max(0, column - 1); x <= std::min(shown->Width() - 1, column + 1); ++x) {
            const auto c = shown->GetPixel(x, y);
            // Both opacity and grey must survive. Plain averaging over about seven columns would
            // leave an alpha near 0.15 and fail here.
            if (c.a > 0.99f && std::abs(c.r - 0.5f) < 0.01f) found = true;
        }
        ASSERT_TRUE(found) << "the stroke is broken at card row " << y;
    }
    int dash = 0;
    for (int y = 0; y < shown->Height(); ++y) {
        // Red below 0.01 picks out the dash, since the stroke has 0.5. Its two page pixels must
        // end up as a single card pixel, black and opaque.
        for (int x = 0; x < shown->Width(); ++x) dash += shown->GetPixel(x, y).r < 0.01f && shown->GetPixel(x, y).a > 0.99f ? 1 : 0;
    }
    EXPECT_EQ(dash, 1) << "the dash keeps its full darkness";

    // The same page shown again reuses the small copy.
    f.button->SetPreview(nullptr, page);
    EXPECT_EQ(f.lines->Texture().As<engine::gfx::Image>(), shown);
}
