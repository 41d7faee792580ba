/*
 * Plays two levels from the content folder through the whole fixture and checks the order of their
 * level-state events in the journal. A test names the level file, loads it, pushes the level
 * screen, then alternates between waiting for a journal line and acting as the player. One run
 * picks its way to a win, the other loses and follows the reload.
 */
#include "StoryFixture.h"

#include <gtest/gtest.h>

using namespace story_test;
using Lines = std::vector<std::string>;

namespace {

// The level-state events among the journal's lines.
Lines Events(const Lines& lines) {
    Lines out;
    for (const auto& l : lines) {
        for (const char* prefix : {"Level", "Choice", "Revive"}) {
            // With position 0, rfind can match only at the start of the line. Case counts:
            // "ChoiceStarted 1" is kept, while the choice maker's own "choice 1: ..." is dropped.
            if (l.rfind(prefix, 0) == 0) {
                out.push_back(l);
                break;
            }
        }
    }
    return out;
}

} // namespace

TEST(SampleLevels, ZubOneIsWonByItsGoodOptions) {
    StoryFixture f;
    // Set before LoadLevel, because the scene builder reads it while loading.
    f.levelFile = "levels/zub/Zub_01.json";
    f.LoadLevel();
    EXPECT_EQ(f.Player()->ChoiceCount(), 2);
    f.screens->Push(story::LevelScreen::ID);
    ASSERT_TRUE(f.RunUntil("ChoiceStarted 1"));
    f.choices->Pick(0);
    ASSERT_TRUE(f.RunUntil("ChoiceStarted 2"));
    f.choices->Pick(1);
    ASSERT_TRUE(f.RunUntil("LevelEnded won"));
    EXPECT_EQ(Events(f.journal.lines), (Lines{"LevelLoaded", "LevelStarted", "ChoiceStarted 1", "ChoiceFinished 1 Good", "ChoiceStarted 2",
                                              "ChoiceFinished 2 Good", "LevelEnded won"}));
    EXPECT_TRUE(f.journal.Has("music zub_theme out 0.25 in 0.25"));
    EXPECT_TRUE(f.journal.Has("music zub_victory out 0.5 in 0.5"));
    EXPECT_TRUE(f.journal.Has("interstitial ad_interstitial_afterChoice"));
    EXPECT_TRUE(f.journal.Has("win with a dance"));
}

TEST(SampleLevels, GirlOneIsLostByABadPickBeforeAnyCheckpoint) {
    StoryFixture f;
    f.levelFile = "levels/girl/Girl_01.json";
    f.LoadLevel();
    f.screens->Push(story::LevelScreen::ID);
    ASSERT_TRUE(f.RunUntil("ChoiceStarted 1"));
    f.choices->Pick(1);
    ASSERT_TRUE(f.RunUntil("screen GameOverScreen"));
    // TestScreen stores the request before it writes its journal line, so the request is there
    // once RunUntil has seen that line.
    f.gameOverScreen->request->Resolve();
    ASSERT_TRUE(f.RunUntil("curtain opened"));
    EXPECT_EQ(Events(f.journal.lines), (Lines{"LevelLoaded", "LevelStarted", "ChoiceStarted 1", "ChoiceFinished 1 Bad", "LevelEnded lost", "LevelUnloaded",
                                              "LevelLoaded"}));
    EXPECT_NE(f.Player(), nullptr); // the reloaded level waits under the screen below
}
