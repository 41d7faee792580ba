/*
 * Plays levels to their win and checks what the win screen pays, shows and opens before the next
 * level takes over. Most tests go through WinFirstLevel, which returns with the win screen faded
 * in and the SDK calls cleared, then press a reward button and wait for ContinuedToTheNextLevel.
 * Settings, channel and advert readiness are put in place before the level starts. Coins are read
 * from the game controller, and the adverts end only when a test completes them.
 */
#include "StoryScreensFixture.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGroup.h"
#include "meta/CollectableID.h"
#include "screens/ScreenBehaviour.h"
#include "screens/ScreenReferenceNotLoadable.h"
#include "playback/WinDance.h"
#include "story_ui/StoryUiBuilders.h"

#include <gtest/gtest.h>

using namespace story_ui_test;
using Lines = std::vector<std::string>;

namespace {

// Has to name the level that StartLevel loads by default, index 0, or the stars would belong to
// another level.
const story::LevelID FIRST{story::Story::ZubStory, 0};

// Plays the first level to its win, collecting the stars numbered in `stars` on the way.
void WinFirstLevel(StoryScreensFixture& f, std::vector<int> stars = {}) {
    f.StartLevel();
    f.WaitForChoice();
    // Obtained while the level is being played, which makes them stars of this play; one obtained
    // before the start shows at once instead of lighting up.
    for (int number : stars) f.collection->Obtain(meta::CollectableID(FIRST, number));
    f.PressKey(engine::Key::Digit1);
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == story_ui::WIN_SCREEN_ID; }));
    // Calls made up to the moment the win screen came on top are lost here, so a test that needs
    // them has to play the level itself.
    f.sdk->ClearCalls();
    // Shown once it has faded in.
    ASSERT_TRUE(f.RunUntil([&] { return f.win->GetNode().GetComponent<engine::ui::UIGroup>()->Interactable(); }));
}

int FullStars(const StoryScreensFixture& f) {
    int full = 0;
    // Counts by sprite: a star is full once it shows the very sprite held in m_fullStar.
    for (auto& star : f.win->m_stars) full += star->GetSprite() == f.win->m_fullStar ? 1 : 0;
    return full;
}

// The curtain closes, the next level loads while the win screen gives way, then the curtain opens.
bool ContinuedToTheNextLevel(StoryScreensFixture& f) {
    // Index 1 fits only a win of the first level, and the start screen on top only a win that does
    // not lead to the album.
    return f.state->CurrentLevelIndex() == 1 && f.TopScreen() == "StartScreen" && f.dimmer->CurtainCount() == 0;
}

} // namespace

TEST(WinScreen, NextPaysAHundredCoinsAndContinuesIntoTheNextLevel) {
    StoryScreensFixture f;
    f.package->SetConfigValue("gameplay_stars_unlocked", 1);
    WinFirstLevel(f, {1, 3});
    EXPECT_TRUE(f.win->m_starsGroup->ActiveSelf());
    // The stars collected in this play light up one after the other.
    f.Run(0.25);
    EXPECT_EQ(FullStars(f), 0);
    f.Run(0.75);
    EXPECT_EQ(FullStars(f), 2);

    // The next button waits two seconds.
    f.Click("Next +100");
    // One second after the fade-in the button is visible, or Click would throw, but does not pay
    // yet. The next Run brings the time to the full two seconds.
    EXPECT_EQ(f.Coins().Coin(), 0);
    f.Run(1);
    f.Click("Next +100");
    EXPECT_EQ(f.Coins().Coin(), 100); // paid as the curtain starts to close
    EXPECT_EQ(f.SdkCalls("MayOpenInLevel"), (Lines{"MayOpenInLevel(level_win, 1)"}));
    EXPECT_EQ(f.SdkCalls("OpenAd"), (Lines{"OpenAd(level_win)"}));
    // Still visible while the curtain closes, so the click goes out; the total is compared again
    // after the change of level, when a second payment would show as 200.
    f.Click("Next +100"); // not twice
    ASSERT_TRUE(f.RunUntil([&] { return ContinuedToTheNextLevel(f); }));
    EXPECT_EQ(f.Coins().Coin(), 100);
    EXPECT_EQ(f.SdkCalls("CloseAd"), (Lines{"CloseAd(load_msg)"}));
    EXPECT_EQ(f.store->GetInt("LastUnlocked"), 1);

    f.PlayLevel();
    f.WaitForChoice();
    EXPECT_TRUE(f.journal.Has("LevelStarted 1"));
}

TEST(WinScreen, TheVideoPaysThreeHundredAndAFailedVideoLeavesTheScreen) {
    StoryScreensFixture f;
    WinFirstLevel(f);
    EXPECT_FALSE(f.win->m_starsGroup->ActiveSelf()); // stars are off by default
    ASSERT_TRUE(f.Visible("Video +300"));
    // Pressed right after the fade-in: the two seconds' wait holds for the next button, not for
    // this one.
    f.Click("Video +300");
    // A failed advert must leave the offer open, because the same button is pressed again below
    // and then pays.
    EXPECT_TRUE(f.sdk->CompleteAd("level_win_mfzs", platform::AdResult::Failure));
    f.Run(1);
    EXPECT_EQ(f.TopScreen(), story_ui::WIN_SCREEN_ID);
    EXPECT_EQ(f.Coins().Coin(), 0);
    f.Click("Video +300");
    EXPECT_TRUE(f.sdk->CompleteAd("level_win_mfzs", platform::AdResult::Success));
    f.Step();
    EXPECT_EQ(f.Coins().Coin(), 300);
    EXPECT_TRUE(f.SdkCalls("MayOpenInLevel").empty()); // no plaque on the video's way
    ASSERT_TRUE(f.RunUntil([&] { return ContinuedToTheNextLevel(f); }));
}

TEST(WinScreen, AVideoNotReadyHidesTheVideoButton) {
    StoryScreensFixture f;
    f.sdk->SetReady("level_win_mfzs", false);
    WinFirstLevel(f);
    EXPECT_FALSE(f.Visible("Video +300"));
    EXPECT_TRUE(f.Visible("Next +100"));
}

TEST(WinScreen, StarsCollectedEarlierShowAtOnceWithoutAnimation) {
    StoryScreensFixture f;
    f.package->SetConfigValue("gameplay_stars_unlocked", 1);
    // Before the level starts, so the star counts as collected earlier and is full as soon as the
    // screen has faded in.
    f.collection->Obtain(meta::CollectableID(FIRST, 2));
    WinFirstLevel(f);
    EXPECT_EQ(FullStars(f), 1);
    f.Run(2);
    EXPECT_EQ(FullStars(f), 1);
}

TEST(WinScreen, AnAlbumDanceLeavesForTheAlbumOnlyWhenItOpensOnGameCompletion) {
    for (const bool byCompletion : {false, true}) {
        SCOPED_TRACE(byCompletion);
        StoryScreensFixture f;
        f.package->SetConfigValue("gameplay_daily_gifts", 0);
        f.package->SetConfigValue("gameplay_album_after_completion", byCompletion ? 1 : 0);
        auto& album = f.canvas->CreateChild("Album").AddComponent<screens::ScreenBehaviour>("AlbumScreen");
        // Off until it is pushed, so it does not stand over the level and the win screen.
        album.GetNode().SetActive(false);
        f.win->m_albumScreen = std::make_shared<screens::ScreenReferenceNotLoadable>("AlbumScreen", false);
        auto dance = std::make_shared<story::WinDance>();
        dance->m_exitDestination = story::DestinationScreen::AlbumScreen;
        f.win->m_defaultDance = dance; // the level's win marker names no dance
        WinFirstLevel(f);
        EXPECT_EQ(f.win->Dance(), dance);
        f.Run(2);
        f.Click("Next +100");
        // Written out instead of using ContinuedToTheNextLevel, which insists on the start screen
        // and would never hold when the album opens.
        ASSERT_TRUE(f.RunUntil([&] { return f.state->CurrentLevelIndex() == 1 && f.dimmer->CurtainCount() == 0; }));
        EXPECT_EQ(f.TopScreen(), byCompletion ? "AlbumScreen" : "StartScreen");
    }
}

TEST(WinScreen, OnOneChannelThePlaqueComesWithTheScreenInsteadOfWithNext) {
    StoryScreensFixture f;
    f.sdk->SetChannelName("oppo");
    // WinFirstLevel is of no use here: it clears the calls after the win screen has come up, and
    // with them the advert this test looks for.
    f.StartLevel();
    f.WaitForChoice();
    f.sdk->ClearCalls();
    f.PressKey(engine::Key::Digit1);
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == story_ui::WIN_SCREEN_ID; }));
    EXPECT_EQ(f.SdkCalls("OpenAd"), (Lines{"OpenAd(level_win)"}));
    // Counted from the screen's arrival, not from the end of its fade, hence half a second more
    // than the button's wait.
    f.Run(2.5);
    f.Click("Next +100");
    // The same single entry as before the click, so pressing next opened no second advert.
    EXPECT_EQ(f.SdkCalls("OpenAd"), (Lines{"OpenAd(level_win)"}));
    ASSERT_TRUE(f.RunUntil([&] { return ContinuedToTheNextLevel(f); }));
}

// A reward closes the screen's offer for the rest of that visit only: the next win offers both again.
TEST(WinScreen, TheNextVisitOffersBothRewardsAgain) {
    StoryScreensFixture f;
    WinFirstLevel(f);
    f.Click("Video +300");
    EXPECT_TRUE(f.sdk->CompleteAd("level_win_mfzs", platform::AdResult::Success));
    f.Step();
    // The button is disabled but not hidden; FindButton would return null for a hidden one.
    EXPECT_FALSE(f.FindButton("Video +300")->IsInteractable()) << "nothing more to take while the curtain closes";
    ASSERT_TRUE(f.RunUntil([&] { return ContinuedToTheNextLevel(f); }));
    EXPECT_EQ(f.Coins().Coin(), 300);

    f.PlayLevel();
    f.WaitForChoice();
    // This win is of the second level, so the steps of WinFirstLevel are repeated by hand; that
    // helper would load the first level again.
    f.PressKey(engine::Key::Digit1);
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == story_ui::WIN_SCREEN_ID; }));
    ASSERT_TRUE(f.RunUntil([&] { return f.win->GetNode().GetComponent<engine::ui::UIGroup>()->Interactable(); }));
    f.Run(2);
    EXPECT_TRUE(f.FindButton("Next +100")->IsInteractable());
    ASSERT_TRUE(f.FindButton("Video +300")->IsInteractable());
    f.Click("Video +300");
    EXPECT_TRUE(f.sdk->CompleteAd("level_win_mfzs", platform::AdResult::Success));
    f.Step();
    // Two wins at 300 each: the coins of the first visit are kept and the second video pays in
    // full.
    EXPECT_EQ(f.Coins().Coin(), 600);
}
