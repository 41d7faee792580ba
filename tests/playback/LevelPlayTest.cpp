#include "StoryFixture.h"

#include "engine/audio/AudioClip.h"
#include "playback/State.h"

#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "playback/BoneFollower.h"
#include "playback/SpeechBubbleAnimation.h"

#include <gtest/gtest.h>

using namespace story_test;
using story::OutcomeType;
using Lines = std::vector<std::string>;

namespace {

// Main (10 s): a checkpoint at 0.5 when asked, a choice at 1 (a good option that
// goes on, a bad one that jumps to BadEnd), a win at 5. BadEnd: game over at 0.5.
struct ChoiceLevel : StoryFixture {
    std::shared_ptr<engine::timeline::TimelineAsset> main = MakeTimeline("Main", 10);
    std::shared_ptr<engine::timeline::TimelineAsset> badEnd = MakeTimeline("BadEnd", 5);

    // The delays are the seconds between picking an option and its reveal. The default bad delay
    // of 2 s is longer than the 0.5 s to the game over in BadEnd, so a bad choice is normally cut
    // off before its reveal.
    explicit ChoiceLevel(bool checkpoint = true, float goodDelay = 0.5f, float badDelay = 2.0f) {
        if (checkpoint) Markers(*main).AddMarker<story::Checkpoint>(0.5);
        auto choice = Markers(*main).AddMarker<story::ChoiceMarker>(1.0);
        // Only the bad option names a timeline, so only that one jumps; the good option lets Main
        // run on towards the win.
        choice->m_options = {MakeOption("run", OutcomeType::Good, goodDelay), MakeOption("fight", OutcomeType::Bad, badDelay, badEnd)};
        Markers(*main).AddMarker<story::WinMarker>(5.0);
        Markers(*badEnd).AddMarker<story::GameOverMarker>(0.5);
        level.timelines = {main, badEnd};
    }
    // Leaves the level frozen at its choice, ready for Pick. The journal is not cleared, so a test
    // that wants only later lines takes it first. ASSERT_TRUE needs a function returning void, so
    // this cannot be part of the constructor.
    void Start() {
        LoadLevel();
        screens->Push(story::LevelScreen::ID);
        Step();
        ASSERT_TRUE(RunUntil("ChoiceStarted 1"));
    }
};

} // namespace

TEST(LevelPlay, AChoiceFreezesTheSceneBranchesAtOnceAndRevealsAfterItsDelay) {
    ChoiceLevel f;
    f.Start();
    EXPECT_EQ(f.Player()->ChoiceCount(), 1);
    auto* director = f.Director();
    EXPECT_EQ(director->State(), engine::timeline::PlayState::Paused);
    // The scene stops 0.016 s past the marker at 1 s. The tolerance is tight enough to prove it
    // was moved by exactly that step and not by a frame of 1/64 s.
    EXPECT_NEAR(director->Time(), 1.0 + 0.016f, 1e-9);
    f.Run(2);
    EXPECT_NEAR(director->Time(), 1.016, 1e-6); // stands still while the player thinks

    f.choices->Pick(0);
    EXPECT_EQ(director->State(), engine::timeline::PlayState::Playing); // no jump: goes on behind the marker
    // Runs 31 of the 32 frames that make up the 0.5 s delay, so the reveal must still be missing
    // here and must come with the single step that follows.
    f.Run(0.5 - 1.0 / 64);
    EXPECT_FALSE(f.journal.Has("ChoiceFinished 1 Good"));
    f.Step();
    EXPECT_TRUE(f.journal.Has("ChoiceFinished 1 Good"));
    ASSERT_TRUE(f.RunUntil("LevelEnded won"));
    // The journal was never cleared, so this is the whole play from loading to the win, with
    // nothing extra allowed between.
    EXPECT_EQ(f.journal.lines, (Lines{"LevelLoaded", "LevelStarted", "choice 1: run=Good fight=Bad", "ChoiceStarted 1", "pick 0",
                                      "outcome of option 0: Good for 1s", "ChoiceFinished 1 Good", "win", "LevelEnded won"}));
}

// Even with a delay of 0 the reveal must not happen inside the call to Pick; it takes one step of
// the engine.
TEST(LevelPlay, ARevealWithoutDelayStillWaitsForTheNextFrame) {
    ChoiceLevel f(true, 0.0f);
    f.Start();
    f.choices->Pick(0);
    EXPECT_FALSE(f.journal.Has("ChoiceFinished 1 Good"));
    f.Step();
    EXPECT_TRUE(f.journal.Has("ChoiceFinished 1 Good"));
}

TEST(LevelPlay, FreeReviveClosesTheCurtainShowsTheAdvertAndReturnsToTheCheckpoint) {
    ChoiceLevel f;
    // With this setting the revive is free: no revive screen is shown and no answer is needed.
    f.package->SetConfigValue("gameplay_rewardless", 1);
    f.Start();
    f.journal.Take();
    f.choices->Pick(1); // jumps to BadEnd at once, game over 0.5 s later, long before its reveal
    EXPECT_EQ(f.Director()->Asset(), f.badEnd);
    ASSERT_TRUE(f.RunUntil("curtain opened after 0.2s"));
    // There is no ChoiceFinished among these lines, since the jump back overtook the reveal that
    // was due after 2 s.
    EXPECT_EQ(f.journal.Take(), (Lines{"pick 1", "curtain closed", "buttons hidden", "interstitial ad_interstitial_gameOver", "ReviveUsed 0",
                                       "curtain opened after 0.2s"}));
    EXPECT_EQ(f.Director()->Asset(), f.main);
    // The checkpoint is at 0.5 s. The tolerance of two frames allows for steps already played
    // since the landing.
    EXPECT_NEAR(f.Director()->Time(), 0.5, 1.0 / 32);
    // The same choice comes again with the same number; the stale reveal never shows.
    ASSERT_TRUE(f.RunUntil("ChoiceStarted 1"));
    // Three more seconds go well past the 2 s after which the abandoned reveal would have come.
    f.Run(3);
    EXPECT_EQ(f.journal.Take(), (Lines{"choice 1: run=Good fight=Bad", "ChoiceStarted 1"}));
    EXPECT_EQ(f.Player()->CurrentState()->AttemptIndex, 1);
}

TEST(LevelPlay, RewardedReviveAcceptedReturnsDeclinedLoses) {
    // The answer decides between two paths: accepting uses up a revive and shows no advert,
    // declining shows the advert and then loses.
    for (const bool accept : {true, false}) {
        ChoiceLevel f;
        f.store->SetInt("LastUnlocked", 5); // past the trial levels
        f.package->SetConfigValue("gameplay_trial_levels", 2);
        f.Start();
        f.journal.Take();
        f.choices->Pick(1);
        ASSERT_TRUE(f.RunUntil("screen ReviveScreen (rewarded)"));
        // The cast gives null if the screen was handed another kind of request, which the
        // assertion below catches before it is used.
        auto request = std::dynamic_pointer_cast<story::ReviveRequest>(f.reviveScreen->request);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->Actor, story::ReviveActor::Zub);
        request->Revived = accept;
        request->Resolve();
        if (accept) {
            EXPECT_EQ(f.journal.Take(), (Lines{"pick 1", "shadow on", "screen ReviveScreen (rewarded)", "ReviveUsed 0", "buttons hidden", "shadow off"}));
            EXPECT_EQ(f.Director()->Asset(), f.main);
        } else {
            // The loss is reported after the advert; the level screen then reloads behind the curtain.
            const Lines lines = f.journal.Take();
            const Lines expected = {"pick 1", "shadow on", "screen ReviveScreen (rewarded)", "interstitial ad_interstitial_gameOver",
                                    "curtain closed", "LevelEnded lost", "buttons hidden", "shadow off"};
            EXPECT_EQ(lines, expected);
        }
    }
}

// The level is unloaded while a curtain, a shadow, an advert or the choice
// buttons still have to call back; when they do, the level is gone and nothing
// of it runs.
TEST(LevelPlay, CallbacksStillPendingWhenTheLevelIsUnloadedDoNothing) {
    enum class Pending { Curtain, Shadow, Interstitial, Choice };
    for (Pending pending : {Pending::Curtain, Pending::Shadow, Pending::Interstitial, Pending::Choice}) {
        SCOPED_TRACE(static_cast<int>(pending));
        ChoiceLevel f;
        // The shadow appears only with the revive screen, so that case keeps the rewarded path.
        // The free path supplies the curtain and the advert.
        if (pending != Pending::Shadow) f.package->SetConfigValue("gameplay_rewardless", 1);
        f.Start();
        // Holding starts only after Start, so callbacks belonging to the opening of the level are
        // not caught.
        f.dimmer->callbacks.hold = pending == Pending::Curtain || pending == Pending::Shadow;
        f.ads->callbacks.hold = pending == Pending::Interstitial;
        if (pending != Pending::Choice) {
            f.choices->Pick(1);
            ASSERT_TRUE(f.RunUntil(pending == Pending::Curtain  ? "curtain closed"
                                   : pending == Pending::Shadow ? "shadow on"
                                                                : "interstitial ad_interstitial_gameOver"));
            // Exactly one held callback shows that the level was stopped at the intended point,
            // with the others not yet begun.
            ASSERT_EQ(f.dimmer->callbacks.Pending() + f.ads->callbacks.Pending(), 1u);
        }
        bool unloaded = false;
        // Unloading takes some frames and reports through the callback, so the loop below steps
        // the engine until the flag is set.
        f.loader->UnloadLevel([&unloaded] { unloaded = true; });
        while (!unloaded)
            f.Step();
        ASSERT_EQ(f.Player(), nullptr);
        f.journal.Take();

        f.dimmer->callbacks.hold = false;
        f.ads->callbacks.hold = false;
        // Now the callbacks that were held run, although the player they were meant for no longer
        // exists.
        f.dimmer->callbacks.Release();
        f.ads->callbacks.Release();
        if (pending == Pending::Choice) f.choices->Pick(0);
        f.Run(1);
        // The choice buttons note the pick themselves, so that one line is expected; anything more
        // would come from the unloaded level.
        const Lines after = pending == Pending::Choice ? Lines{"pick 0"} : Lines{};
        EXPECT_EQ(f.journal.Take(), after);
    }
}

TEST(LevelPlay, TrialLevelsOfferAFreeRevive) {
    ChoiceLevel f;
    // LastUnlocked is not set here, unlike in the rewarded test, so the level counts as one of the
    // three trial levels.
    f.package->SetConfigValue("gameplay_trial_levels", 3);
    f.Start();
    f.choices->Pick(1);
    EXPECT_TRUE(f.RunUntil("screen ReviveScreen (trial)"));
}

TEST(LevelPlay, GameOverBeforeAnyCheckpointShowsTheGameOverScreenThenLoses) {
    // Without a checkpoint there is nowhere to return to, so no revive is offered.
    ChoiceLevel f(false);
    f.Start();
    f.journal.Take();
    f.choices->Pick(1);
    ASSERT_TRUE(f.RunUntil("screen GameOverScreen"));
    // The loss must wait for the player to leave the game-over screen.
    EXPECT_FALSE(f.journal.Has("LevelEnded lost"));
    f.gameOverScreen->request->Resolve();
    EXPECT_EQ(f.journal.Take(), (Lines{"pick 1", "shadow on", "screen GameOverScreen", "interstitial ad_interstitial_gameOver", "curtain closed",
                                       "LevelEnded lost", "buttons hidden", "shadow off"}));
}

TEST(LevelPlay, ALossReloadsTheLevelBehindTheCurtainAndTheReplayIsAFreshPlayer) {
    ChoiceLevel f(false);
    f.Start();
    // This reference does not keep the player alive; it turns empty when the player is destroyed,
    // which is how the test tells a new player from the old one.
    engine::Ref<story::LevelPlayer> first(f.Player());
    f.choices->Pick(1);
    ASSERT_TRUE(f.RunUntil("screen GameOverScreen"));
    // The game-over screen is on top of the level screen; one pop removes it.
    EXPECT_EQ(f.screens->GetTopScreen(), "GameOverScreen");
    f.gameOverScreen->request->Resolve();
    // The lines up to the loss are covered by the test above; clearing them leaves only the
    // reload.
    f.journal.Take();
    ASSERT_TRUE(f.RunUntil("curtain opened"));
    EXPECT_EQ(f.journal.Take(), (Lines{"LevelUnloaded", "LevelLoaded", "curtain opened"}));
    EXPECT_FALSE(first);
    ASSERT_NE(f.Player(), nullptr);
    EXPECT_EQ(f.screens->GetTopScreen(), story::LevelScreen::ID);
    EXPECT_EQ(f.loader->CurrentLevelID(), story::LevelID(story::Story::ZubStory, 0));
}

TEST(LevelPlay, TwoRevivesInOnePlayAndSnapshotsThatRecordThenRestore) {
    ChoiceLevel f;
    // Each play from the checkpoint at 0.5 s passes this marker before the choice at 1 s. The
    // first pass records the state, later ones restore it.
    Markers(*f.main).AddMarker<story::SnapshotMarker>(0.75); // after the checkpoint, before the choice
    f.package->SetConfigValue("gameplay_rewardless", 1);
    f.Start();
    for (int revive = 1; revive <= 2; ++revive) {
        f.journal.Take();
        f.choices->Pick(1);
        ASSERT_TRUE(f.RunUntil("ChoiceStarted 1"));
        // The revive reports itself, then the snapshot marker passed again resets the counter it saved.
        const Lines lines = f.journal.Take();
        // Two reports in each round, both of 0: the counter is back at its saved value before the
        // second revive, too.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "ReviveUsed 0"), 2) << revive;
    }
    // The number of attempts is not rolled back by the snapshot, while the choice number is: it
    // reads 1 after three passes of the same choice.
    EXPECT_EQ(f.Player()->CurrentState()->AttemptIndex, 2);
    EXPECT_EQ(f.Player()->CurrentState()->CurrentChoice, 1);
}

TEST(LevelPlay, AWinGoesToTheWinCallerOnly) {
    ChoiceLevel f;
    f.Start();
    f.choices->Pick(0);
    ASSERT_TRUE(f.RunUntil("LevelEnded won"));
    // Unlike a loss, a win closes no curtain and reloads nothing; what follows is left to the win
    // caller.
    EXPECT_FALSE(f.journal.Has("curtain closed"));
    EXPECT_EQ(f.screens->GetTopScreen(), story::LevelScreen::ID);
    ASSERT_TRUE(f.winCaller->last);
    EXPECT_TRUE(f.winCaller->last->IsCompleted());
    EXPECT_EQ(f.winCaller->last->Dance, nullptr);
}

TEST(LevelPlay, DecorationsReachMusicVibrationAndAdverts) {
    StoryFixture f;
    auto main = MakeTimeline("Main", 3);
    auto clip = std::make_shared<engine::AudioClip>("chase", 20.0f);
    auto music = Markers(*main).AddMarker<story::MusicMarker>(0.25);
    music->m_music = clip;
    Markers(*main).AddMarker<story::VibroMarker>(0.5)->m_type = story::VibroMarker::VibrationType::Medium;
    Markers(*main).AddMarker<story::InterstitialMarker>(0.75);
    Markers(*main).AddMarker<story::Bookmark>(1.0)->m_tag = "ignored";
    Markers(*main).AddMarker<story::WinMarker>(2.0);
    f.level.timelines = {main};
    f.LoadLevel();
    f.screens->Push(story::LevelScreen::ID);
    ASSERT_TRUE(f.RunUntil("LevelEnded won"));
    // The vibration at 0.5 s and the bookmark at 1 s leave no line, so only the music and the
    // advert stand between start and win.
    EXPECT_EQ(f.journal.lines, (Lines{"LevelLoaded", "LevelStarted", "music chase out 0.25 in 0.25", "interstitial ad_interstitial_afterChoice",
                                      "win", "LevelEnded won"}));
}

TEST(LevelPlay, JumpsLandOnBookmarksAndNewTimelinesGetTheirContextsFirst) {
    StoryFixture f;
    auto main = MakeTimeline("Main", 5);
    auto other = MakeTimeline("Other", 5);
    auto jump = Markers(*main).AddMarker<story::JumpMarker>(0.5);
    jump->m_jump->m_timeline = other;
    jump->m_jump->m_landing = story::Jump::LandingType::Bookmark;
    jump->m_jump->m_bookmark = "meet";
    Markers(*other).AddMarker<story::Bookmark>(2.0)->m_tag = "meet";
    auto heroTrack = other->AddTrack<engine::timeline::MarkerTrack>("Hero");
    // Sits at the very time of the bookmark, so the landing itself has to fire it; a jump that
    // started just behind 2 s would miss it.
    heroTrack->AddMarker<story::BubbleMarker>(2.0)->m_message = engine::ui::MakeSprite("hello");
    f.level.timelines = {main, other};
    // Filled when the scene is decorated during LoadLevel, and used only while that scene is
    // loaded.
    story::BoneFollower* follower = nullptr;
    // Has to be in place before LoadLevel, which calls it with the new scene.
    f.decorateLevel = [&](engine::Scene& scene) {
        auto& hero = scene.CreateNode("Hero");
        hero.AddComponent<engine::skeleton::SkeletonComponent>();
        auto& bubbleNode = scene.CreateNode("Bubble");
        auto& bubble = bubbleNode.AddComponent<story::SpeechBubbleAnimation>();
        follower = &bubbleNode.AddComponent<story::BoneFollower>();
        bubble.m_boneFollower = engine::Ref<story::BoneFollower>(follower);
        auto& director = *scene.FindComponent<engine::timeline::TimelinePlayer>();
        // The binding tells the bubble marker who is speaking. It must already hold for a timeline
        // that is entered only by a jump.
        director.SetBinding(*heroTrack, engine::Ref<engine::Object>(&hero));
    };
    // The bubble lives in the level scene, so the level player needs it before it wakes.
    f.engine.Scenes().SceneLoaded.Subscribe([](engine::Scene& scene) {
        if (auto* player = scene.FindComponent<story::LevelPlayer>()) {
            player->m_bubble = engine::Ref<story::SpeechBubbleAnimation>(scene.FindComponent<story::SpeechBubbleAnimation>());
        }
    }).Release();
    f.LoadLevel();
    f.screens->Push(story::LevelScreen::ID);
    // Enough to reach the jump at 0.5 s; the checks below allow two frames of play after the
    // landing at 2 s.
    f.Run(0.5);
    ASSERT_EQ(f.Director()->Asset(), other);
    EXPECT_NEAR(f.Director()->Time(), 2.0, 1.0 / 32);
    f.Run(0.25);
    ASSERT_NE(follower, nullptr);
    // The bubble has been attached to the speaker: its follower now points at the hero's skeleton,
    // the only one the test adds.
    EXPECT_EQ(follower->skeleton.Get(), f.engine.FindObjectOfType<engine::skeleton::SkeletonComponent>());
    EXPECT_EQ(follower->boneName, "bone_Head_Main");
}
