/*
 * Plays a level through a bad pick: to the revive pop-up when a checkpoint was passed, to the
 * game-over screen when not, and separately through the retry button. The tests drive a
 * StoryScreensFixture with key presses, clicks and stepped game time, then read the outcome from
 * the screens, the journal of level events and the recorded SDK calls. Journal and calls pile up
 * until Take or ClearCalls empties them, so the place of those two decides which events an
 * expectation covers.
 */
#include "StoryScreensFixture.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/ScreenManager.h"
#include "playback/LevelScreen.h"
#include "story_ui/RetryUIController.h"
#include "story_ui/StoryUiBuilders.h"

#include <gtest/gtest.h>

using namespace story_ui_test;
using Lines = std::vector<std::string>;

namespace {

// The bad pick of the first choice; with a checkpoint the revive screen comes up.
void PickBadAndWaitForRevive(StoryScreensFixture& f) {
    f.StartLevel();
    f.WaitForChoice();
    // Drops the first LevelLoaded and ChoiceStarted, so that a later Has("LevelLoaded") can only
    // mean the reload.
    f.journal.Take();
    f.sdk->ClearCalls();
    // The second option of the default LevelShape is the Bad one. The ASSERT below leaves only
    // this helper when it fails; the calling test runs on.
    f.PressKey(engine::Key::Digit2);
    // The countdown starts once the screen has faded in.
    ASSERT_TRUE(f.RunUntil([&] { return f.revive->CountdownRunning(); }));
}

// A lost level is loaded again behind the curtain, and the level screen gives way to the start screen.
bool LevelReloaded(StoryScreensFixture& f) {
    // The two journal lines can be there while the curtain is still closed, so the curtain count
    // and the top screen are waited for as well.
    return f.journal.Has("LevelUnloaded") && f.journal.Has("LevelLoaded") && f.dimmer->CurtainCount() == 0 &&
           f.TopScreen() == "StartScreen";
}

} // namespace

TEST(Revive, ARewardedReviveWithTheVideoReadyReturnsToTheCheckpoint) {
    StoryScreensFixture f;
    PickBadAndWaitForRevive(f);
    EXPECT_TRUE(f.revive->m_rewardedBadge->ActiveSelf());
    EXPECT_TRUE(f.revive->adsReady->ActiveSelf());
    EXPECT_EQ(f.revive->m_reviveText->Text(), "Save Zub?");
    EXPECT_EQ(f.SdkCalls("SendEvent"), (Lines{"SendEvent(ad_video_ready, ad_pos=level_fail_mfzs)"}));
    // The open-message advert sits under the pop-up, sized for a 1080 x 1920 screen.
    EXPECT_EQ(f.SdkCalls("OpenNativeAd"), (Lines{"OpenNativeAd(load_msg, 716, 716, 182, 1184, 1080, 1920)"}));
    EXPECT_TRUE(f.revive->CountdownRunning());
    EXPECT_FALSE(f.Visible("No thanks")); // not before 3 s

    f.Click("Revive");
    EXPECT_EQ(f.SdkCalls("OpenAd"), (Lines{"OpenAd(level_fail_mfzs)"}));
    // Click ends in a frame of zero seconds, so the value is read before any more game time passes
    // and can be compared exactly.
    const float frozen = f.revive->TimeLeft();
    f.Run(1);
    EXPECT_EQ(f.revive->TimeLeft(), frozen); // the countdown stopped with the press
    // Click throws if the button is not visible, so it is still on show here; the single pending
    // advert proves that the press did nothing.
    f.Click("Revive"); // the screen no longer reacts
    EXPECT_EQ(f.sdk->PendingAdCount(), 1u);

    f.sdk->CompletePendingAds();
    f.Step();
    // The extra parentheses keep the comma between the two strings from splitting the macro's
    // arguments.
    EXPECT_EQ(f.journal.Take(), (Lines{"ChoiceFinished 1 Bad", "ReviveUsed"}));
    f.Run(0.5);
    EXPECT_EQ(f.TopScreen(), story::LevelScreen::ID);
    EXPECT_EQ(f.SdkCalls("CloseAd"), (Lines{"CloseAd(load_msg)"}));
    // Back at the checkpoint the same choice comes again.
    f.WaitForChoice();
    EXPECT_EQ(f.journal.Take(), (Lines{"ChoiceStarted 1"}));
    f.PressKey(engine::Key::Digit1);
    ASSERT_TRUE(f.RunUntil([&] { return f.journal.Has("LevelEnded won"); }));
}

TEST(Revive, WithoutAVideoTheReviveButtonLosesTheLevelWhichReloads) {
    StoryScreensFixture f;
    // Must come before the revive screen does: the helper returns with the countdown running, and
    // the badge and the event are checked right then.
    f.sdk->SetReady("level_fail_mfzs", false);
    PickBadAndWaitForRevive(f);
    EXPECT_FALSE(f.revive->adsReady->ActiveSelf());
    EXPECT_TRUE(f.SdkCalls("SendEvent").empty());
    f.Click("Revive");
    f.sdk->CompletePendingAds(); // not ready: the advert ends at once
    ASSERT_TRUE(f.RunUntil([&] { return LevelReloaded(f); }));
    EXPECT_FALSE(f.journal.Has("ReviveUsed"));
    EXPECT_TRUE(f.journal.Has("LevelEnded lost"));
}

TEST(Revive, TrialRevivesAreFreeWhicheverButtonIsPressed) {
    // Typed as std::string rather than auto, so that the comparison with "No thanks" below
    // compares text and not pointers.
    for (const std::string button : {"Revive", "No thanks"}) {
        SCOPED_TRACE(button);
        StoryScreensFixture f;
        f.package->SetConfigValue("gameplay_trial_levels", 2);
        PickBadAndWaitForRevive(f);
        EXPECT_FALSE(f.revive->m_rewardedBadge->ActiveSelf());
        EXPECT_TRUE(f.revive->adsReady->ActiveSelf());
        // The skip button is hidden for the first 3 s, and clicking a hidden button throws.
        if (button == "No thanks") f.Run(3);
        f.Click(button);
        EXPECT_TRUE(f.SdkCalls("OpenAd(level_fail_mfzs)").empty());
        ASSERT_TRUE(f.RunUntil([&] { return f.journal.Has("ReviveUsed"); }));
        EXPECT_FALSE(f.journal.Has("LevelEnded lost"));
        f.WaitForChoice();
        EXPECT_EQ(f.dimmer->CurtainCount(), 0);
        EXPECT_TRUE(f.Visible("run"));
    }
}

TEST(Revive, DecliningAfterTheSkipButtonAppearsLosesTheLevel) {
    for (const std::string channel : {"huawei", "oppo"}) {
        SCOPED_TRACE(channel);
        StoryScreensFixture f;
        f.sdk->SetChannelName(channel);
        PickBadAndWaitForRevive(f);
        // The plaque opens when the screen shows on one channel, at the skip on the others.
        const Lines atShow = f.SdkCalls("MayOpenInLevel");
        EXPECT_EQ(atShow, channel == "oppo" ? Lines{"MayOpenInLevel(restart_game, 1)"} : Lines{});
        // 2.75 s is 176 frames and the next quarter second 16 more, so the button has to turn up
        // within those 16. An effective alpha just above zero already counts as visible.
        f.Run(2.75);
        EXPECT_FALSE(f.Visible("No thanks"));
        f.Run(0.25);
        ASSERT_TRUE(f.Visible("No thanks"));
        f.Run(0.25);
        EXPECT_FLOAT_EQ(f.revive->m_noThanksButton->Alpha(), 0.4f);
        f.Click("No thanks");
        // The list covers everything since the bad pick, so one entry on both channels shows that
        // the channel which asked at the show does not ask again at the skip.
        EXPECT_EQ(f.SdkCalls("MayOpenInLevel"), (Lines{"MayOpenInLevel(restart_game, 1)"}));
        EXPECT_EQ(f.SdkCalls("OpenAd"), (Lines{"OpenAd(restart_game)"}));
        ASSERT_TRUE(f.RunUntil([&] { return LevelReloaded(f); }));
        EXPECT_FALSE(f.journal.Has("ReviveUsed"));
    }
}

TEST(Revive, TheCountdownEndsAtZeroAndTheScreenWaitsForAPress) {
    StoryScreensFixture f;
    PickBadAndWaitForRevive(f);
    f.Run(4.5);
    // With 4.5 of 5 s gone, 0.5 s is left: 0.5 / 5 fills a tenth of the bar, and the text shows
    // the started second as 1.
    EXPECT_FLOAT_EQ(f.revive->m_countdownBar->FillAmount(), 0.1f);
    EXPECT_EQ(f.revive->m_countdownText->Text(), "1");
    f.Run(0.75);
    EXPECT_FALSE(f.revive->CountdownRunning());
    // By now 5.25 s have passed, so an exact 0 shows that the bar stops at empty instead of going
    // below it.
    EXPECT_EQ(f.revive->m_countdownBar->FillAmount(), 0.0f);
    EXPECT_EQ(f.revive->m_countdownText->Text(), "0");
    f.Run(10);
    EXPECT_EQ(f.TopScreen(), story_ui::REVIVE_SCREEN_ID);
    EXPECT_TRUE(f.Visible("Revive"));
}

TEST(GameOver, ABadPickBeforeAnyCheckpointShowsGameOverAndReloads) {
    LevelShape shape;
    shape.checkpoint = false;
    StoryScreensFixture f(shape);
    f.StartLevel();
    f.WaitForChoice();
    f.sdk->ClearCalls();
    f.PressKey(engine::Key::Digit2);
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == story_ui::GAME_OVER_SCREEN_ID; }));
    // The button comes only when the animation has played (1.5 s).
    f.Run(1.25);
    EXPECT_FALSE(f.Visible("Continue"));
    f.Run(0.5);
    ASSERT_TRUE(f.Visible("Continue"));
    f.Click("Continue");
    EXPECT_EQ(f.SdkCalls("OpenAd"), (Lines{"OpenAd(level_fail)"}));
    ASSERT_TRUE(f.RunUntil([&] { return LevelReloaded(f); }));
    EXPECT_TRUE(f.journal.Has("LevelEnded lost"));
    // The level is loaded already, so pushing its screen is enough. The journal still holds the
    // first ChoiceStarted, which WaitForChoice passes over because it looks at newer lines.
    f.PlayLevel();
    f.WaitForChoice();
    EXPECT_TRUE(f.Visible("run"));
}

TEST(Retry, TheRetryButtonReloadsTheLevelThenPopsTheScreen) {
    StoryScreensFixture f;
    story_ui::BuildRetryButton(*f.canvas, 540, 1200);
    f.StartLevel();
    // Half a second in, the choice at 1 s has not opened, so after Take the journal holds nothing
    // but what the retry causes.
    f.Run(0.5);
    f.journal.Take();
    f.Click("Retry");
    ASSERT_TRUE(f.RunUntil([&] { return f.journal.Has("LevelLoaded"); }));
    // The exact list also shows that a retry reports no LevelEnded, unlike a lost level.
    EXPECT_EQ(f.journal.Take(), (Lines{"LevelUnloaded", "LevelLoaded"}));
    f.Step();
    EXPECT_EQ(f.TopScreen(), "StartScreen");
}
