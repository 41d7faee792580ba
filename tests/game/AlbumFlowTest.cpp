#include "GameFixture.h"

#include "album/LevelButton.h"
#include "album/LevelList.h"
#include "coloring/Book.h"
#include "coloring/ColoringController.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Png.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "painting/PageData.h"
#include "platform/AdResult.h"
#include "story/Story.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game_test;

namespace {

// Waits for a button and clicks it; stars that show up meanwhile are tapped too.
void Press(GameFixture& f, const std::string& caption) {
    ASSERT_TRUE(f.RunUntil(
        [&] {
            for (const auto& b : f.Screen().buttons) {
                if (b.star > 0) engine::Input::Click(b.center);
            }
            return f.Button(caption).has_value();
        },
        30))
        << "no \"" << caption << "\" on " << f.TopScreen();
    f.Click(caption);
}

// Plays the first level of the fresh game to its win and back to the start screen.
void WinFirstLevel(GameFixture& f) {
    Press(f, "Start");
    Press(f, "Run for the door");
    Press(f, "Hide under the bed");
    Press(f, "Next +100");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Album"); }, 10)) << f.TopScreen();
}

album::LevelList& Album(GameFixture& f) { return *f.game->GetEngine().FindObjectOfType<album::LevelList>(true); }

album::LevelButton& PageButton(GameFixture& f, int index) { return *Album(f).Buttons().at(static_cast<std::size_t>(index)).Get(); }

void OpenAlbum(GameFixture& f) {
    Press(f, "Album");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "AlbumScreen" && f.Button("Back"); }, 10)) << f.TopScreen();
    // Every page's preview has arrived and popped in.
    f.Run(2);
}

// Drags the list up, as a finger would, until the page's card is in view.
void ScrollToPage(GameFixture& f, const std::string& caption) {
    for (int i = 0; i < 20 && !f.Button(caption); ++i) {
        engine::Input::Drag({540, 300}, {540, 700});
        f.Run(0.1);
    }
    ASSERT_TRUE(f.Button(caption)) << caption << " never came into view";
}

coloring::ColoringController& Coloring(GameFixture& f) { return *f.game->GetEngine().FindObjectOfType<coloring::ColoringController>(true); }

// Taps the centre of the next region of the selected number, as a player would find it.
void PaintNextRegion(GameFixture& f) {
    auto& controller = Coloring(f);
    const int group = controller.SelectedGroup();
    ASSERT_GE(group, 0);
    const auto& page = *controller.Page();
    const auto before = controller.BlobsLeft(group);
    for (const auto& blob : page.Palette()[static_cast<std::size_t>(group)].Blobs()) {
        controller.TryPaint(blob.CenterPosition());
        if (controller.BlobsLeft(group) < before) break;
    }
    f.Run(1.5);
}

} // namespace

TEST(AlbumFlow, APageUnlockedByALevelShakesOnceOpensForColoringAndShowsItsProgress) {
    // Page 12 (funny_flower) unlocks after the first level, with four others.
    constexpr int PAGE = 11;
    GameFixture f;
    f.generatedRoot = GAME_GENERATED_DIR;
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Album"); }, 10));
    OpenAlbum(f);
    EXPECT_TRUE(f.Button("Page 1"));
    for (int i = 0; i < 3; ++i) {
        engine::Input::Drag({540, 300}, {540, 700});
        f.Run(0.1);
    }
    EXPECT_FALSE(f.Button("Page 12")) << "locked before its level";
    EXPECT_EQ(PageButton(f, PAGE).m_unlockLevel.Get()->Text(), "Level 1") << "the level that opens it, in the game's language";
    EXPECT_TRUE(PageButton(f, PAGE).m_unlockLevel.Get()->IsActiveAndEnabled());
    Press(f, "Back");

    WinFirstLevel(f);
    OpenAlbum(f);
    ScrollToPage(f, "Page 12");
    // The pages this level unlocked shake; those seen before do not.
    EXPECT_TRUE(PageButton(f, PAGE).IsShaking());
    EXPECT_TRUE(PageButton(f, 7).IsShaking());
    EXPECT_FALSE(PageButton(f, 0).IsShaking());
    EXPECT_EQ(f.store->GetInt("IsPageUnlocked11", -1), -1);
    // The untouched page shows its outlines only.
    auto* lines = PageButton(f, PAGE).m_lines.Get();
    EXPECT_TRUE(lines->Enabled());
    EXPECT_TRUE(PageButton(f, PAGE).m_image.Get()->Texture().Empty());

    Press(f, "Page 12");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "ColoringScreen" && Coloring(f).Page(); }, 10)) << f.TopScreen();
    EXPECT_EQ(Coloring(f).PageID(), app::PageID(PAGE));
    PaintNextRegion(f);
    PaintNextRegion(f);
    ASSERT_NE(f.store->GetString("PageProgress_11").find('1'), std::string::npos);

    // Leaving the half-painted page snapshots it as its preview, on disk and on the button.
    Press(f, "Back");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "AlbumScreen" && f.Button("Back"); }, 10)) << f.TopScreen();
    const auto file = f.data / "Previews" / "Main_11.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto snapshot = engine::gfx::Png::Load(file);
    EXPECT_EQ(snapshot->Width(), 256);
    EXPECT_EQ(snapshot->Height(), 512);
    f.Run(2);
    EXPECT_FALSE(PageButton(f, PAGE).m_image.Get()->Texture().Empty());
    EXPECT_FALSE(PageButton(f, PAGE).m_lines.Get()->Enabled());
    // Shaking stopped with the visit to the page, and a new visit does not start it again.
    EXPECT_FALSE(PageButton(f, PAGE).IsShaking());
    Press(f, "Back");
    OpenAlbum(f);
    EXPECT_FALSE(PageButton(f, PAGE).IsShaking());
    ScrollToPage(f, "Page 12");

    // Finishing the page shows its artwork; a finished page opens in the completed-page screen.
    Press(f, "Page 12");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "ColoringScreen" && Coloring(f).Page(); }, 10));
    for (int guard = 0; guard < 200 && !Coloring(f).IsCompleted(); ++guard) PaintNextRegion(f);
    ASSERT_TRUE(Coloring(f).IsCompleted());
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "AlbumScreen"; }, 30)) << f.TopScreen();
    f.Run(2);
    EXPECT_EQ(PageButton(f, PAGE).m_image.Get()->Texture().As<engine::gfx::Image>(), PageButton(f, PAGE).PageData->MainTexture());
    ScrollToPage(f, "Page 12");
    Press(f, "Page 12");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "CompletedScreen"; }, 10)) << f.TopScreen();
    EXPECT_FALSE(Coloring(f).Page()) << "a finished page is not opened for coloring";
    Press(f, "Back");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "AlbumScreen"; }, 10)) << f.TopScreen();
}

// Page 5 (the owl) is a reward page: it waits behind a rewarded advert.
TEST(AlbumFlow, ARewardPageOpensAfterItsAdvertAndStaysOpenWithoutTheBadge) {
    constexpr int PAGE = 4;
    GameFixture f;
    f.generatedRoot = GAME_GENERATED_DIR;
    f.sdk->SetReady(album::LevelList::REWARD_PLACEMENT, false);
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Album"); }, 10));
    OpenAlbum(f);
    EXPECT_FALSE(f.Button("Clear paintings")) << "the service buttons are for the test mode";

    // No advert to be had: the card shows no badge, and a tap brings the toast and nothing else.
    ASSERT_TRUE(f.Button("Page 5")) << "no badge while the advert is not ready";
    f.sdk->ClearCalls();
    Press(f, "Page 5");
    f.Run(0.1);
    EXPECT_TRUE(f.HasText("The advert did not load"));
    const platform::RecordedCall unreadyAdvert{"OpenAd", {album::LevelList::REWARD_PLACEMENT}};
    EXPECT_EQ(std::count(f.sdk->Calls().begin(), f.sdk->Calls().end(), unreadyAdvert), 0);
    f.Run(1);
    EXPECT_TRUE(f.ReadsOnScreen("The advert did not load")) << "the toast has risen into view";
    EXPECT_EQ(f.TopScreen(), "AlbumScreen");
    EXPECT_EQ(f.store->GetInt("IsPageUnlocked4", 0), 0);

    // With an advert ready, the next visit shows the badge; the advert plays, and its end unlocks and opens the page.
    f.sdk->SetReady(album::LevelList::REWARD_PLACEMENT, true);
    Press(f, "Back");
    OpenAlbum(f);
    ASSERT_TRUE(f.Button("Page 5 · AD"));
    f.sdk->ClearCalls();
    Press(f, "Page 5 · AD");
    const platform::RecordedCall rewardAdvert{"OpenAd", {album::LevelList::REWARD_PLACEMENT}};
    EXPECT_EQ(std::count(f.sdk->Calls().begin(), f.sdk->Calls().end(), rewardAdvert), 1);
    EXPECT_TRUE(f.Button("Page 5 · ...")) << "the badge waits while the advert plays";
    EXPECT_EQ(f.TopScreen(), "AlbumScreen");
    f.package->ClearCalls();
    ASSERT_TRUE(f.sdk->CompleteAd(album::LevelList::REWARD_PLACEMENT, platform::AdResult::Success));
    EXPECT_EQ(f.store->GetInt("IsPageUnlocked4", 0), 1);
    const auto events = f.package->CallsNamed("SendEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args, (std::vector<std::string>{album::LevelList::RewardUnlockEvent, "4"}));
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "ColoringScreen" && Coloring(f).Page(); }, 10)) << f.TopScreen();
    EXPECT_EQ(Coloring(f).PageID(), app::PageID(PAGE));

    // Back in the album the page is like any unlocked one: no badge, and a tap opens it at once.
    Press(f, "Back");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "AlbumScreen" && f.Button("Back"); }, 10)) << f.TopScreen();
    f.Run(2);
    EXPECT_FALSE(PageButton(f, PAGE).m_rewardBadge.Get()->ActiveSelf());
    f.sdk->ClearCalls();
    Press(f, "Page 5");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "ColoringScreen" && Coloring(f).Page(); }, 10)) << f.TopScreen();
    EXPECT_EQ(std::count(f.sdk->Calls().begin(), f.sdk->Calls().end(), rewardAdvert), 0);
    EXPECT_EQ(Coloring(f).PageID(), app::PageID(PAGE));
}

// In the regional test mode the album's service button clears every painting: a
// half-painted page shows its outlines only again, though its snapshot stays on disk.
TEST(AlbumFlow, TheTestModesServiceButtonClearsEveryPainting) {
    constexpr int PAGE = 0;
    GameFixture f;
    f.generatedRoot = GAME_GENERATED_DIR;
    f.sdk->SetProjectId("regional-test-1"); // a publisher's test build
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Album"); }, 10));
    OpenAlbum(f);
    Press(f, "Page 1");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "ColoringScreen" && Coloring(f).Page(); }, 10)) << f.TopScreen();
    PaintNextRegion(f);
    PaintNextRegion(f);
    Press(f, "Back");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "AlbumScreen" && f.Button("Back"); }, 10)) << f.TopScreen();
    f.Run(2);
    ASSERT_NE(f.store->GetString("PageProgress_0").find('1'), std::string::npos);
    ASSERT_FALSE(PageButton(f, PAGE).m_image.Get()->Texture().Empty()) << "the snapshot shows";
    ASSERT_TRUE(std::filesystem::exists(f.data / "Previews" / "Main_0.png"));

    Press(f, "Clear paintings");
    f.Run(2);
    EXPECT_EQ(f.store->GetString("PageProgress_0"), std::string(23, '0'));
    EXPECT_EQ(f.store->GetString("PageProgress_11"), std::string(20, '0')) << "every page of the book, shown or not";
    EXPECT_TRUE(PageButton(f, PAGE).m_image.Get()->Texture().Empty());
    EXPECT_TRUE(PageButton(f, PAGE).m_lines.Get()->Enabled());
    EXPECT_TRUE(std::filesystem::exists(f.data / "Previews" / "Main_0.png"));
    // The page opens clean.
    Press(f, "Page 1");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "ColoringScreen" && Coloring(f).Page(); }, 10)) << f.TopScreen();
    EXPECT_EQ(f.store->GetString("PageProgress_0"), std::string(23, '0'));
}

// A celebration that leaves for the album opens it as a visit of its own, straight
// from the win: every free unlocked page shakes and pops in, and the visit is reported.
TEST(AlbumFlow, AWinThatLeavesForTheAlbumShakesEveryUnlockedPage) {
    GameFixture f;
    f.generatedRoot = GAME_GENERATED_DIR;
    f.package->SetConfigValue("gameplay_album_after_completion", 1); // the album opens when the game is completed
    // The girl's last level, whose celebration leaves for the album.
    f.store->SetInt("LastPlayedStory", static_cast<int>(story::Story::GirlStory));
    f.store->SetInt("LastUnlocked", 2);
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    Press(f, "Start");
    Press(f, "Wait and see");
    Press(f, "Call for help");
    f.package->ClearCalls();
    Press(f, "Next +100");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "AlbumScreen" && f.Button("Back"); }, 20)) << f.TopScreen();
    f.Run(2);
    EXPECT_EQ(f.package->CallsNamed("ScreenShown"), (std::vector<platform::RecordedCall>{{"ScreenShown", {album::LevelList::ScreenTrackTag}}}));
    auto& pages = Album(f).PageSource();
    int free = 0;
    std::vector<int> still; // free unlocked pages that do not shake
    for (const auto& ref : Album(f).Buttons()) {
        auto* button = ref.Get();
        ASSERT_TRUE(button);
        if (!pages.IsUnlocked(button->PageID) || pages.IsRewarded(button->PageID)) continue;
        ++free;
        if (!button->IsShaking()) still.push_back(button->PageID.Index());
    }
    EXPECT_GT(free, 0) << "the game's end unlocks pages";
    EXPECT_EQ(still, std::vector<int>{});
}
