/*
 * Tests two overlays against the story screens: the ad screen, which resolves each AdRequest after
 * a fixed wait counted in game time, and the logo, which watches the game state until the first
 * level starts.
 */
#include "StoryScreensFixture.h"

#include "engine/core/Node.h"
#include "screens/ScreenBehaviour.h"
#include "screens/ScreenManager.h"
#include "story_ui/AdRequest.h"
#include "story_ui/AdUIController.h"
#include "story_ui/LogoController.h"
#include "story_ui/StoryUiBuilders.h"

#include <gtest/gtest.h>

using namespace story_ui_test;

TEST(AdScreen, EachRequestIsResolvedAfterItsOwnWaitInGameTime) {
    StoryScreensFixture f;
    auto& ad = story_ui::BuildAdScreen(*f.canvas, 2.0f);
    auto first = std::make_shared<story_ui::AdRequest>();
    auto second = std::make_shared<story_ui::AdRequest>();
    f.screens->Push(story_ui::AD_SCREEN_ID, first, {});
    f.Run(1);
    // A second request while the first waits, as a second show would deliver it.
    ad.GetNode().GetComponent<screens::ScreenBehaviour>()->Requested().Raise(second);
    // This stops one frame short of the 2 s wait set above, and the single step then completes it.
    f.Run(1 - 1.0 / 64);
    EXPECT_FALSE(first->IsResolved());
    f.Step();
    EXPECT_TRUE(first->IsResolved());
    EXPECT_FALSE(second->IsResolved());
    f.Run(0.5);
    // The first result closes the screen, yet the second request goes on waiting and resolves 2 s
    // after its own start.
    EXPECT_EQ(f.TopScreen(), "StartScreen");
    f.Run(0.5);
    EXPECT_TRUE(second->IsResolved());

    // The game speed shortens the wait.
    auto fast = std::make_shared<story_ui::AdRequest>();
    f.engine.SetTimeScale(2);
    f.screens->Push(story_ui::AD_SCREEN_ID, fast, {});
    f.Run(1);
    EXPECT_TRUE(fast->IsResolved());
}

TEST(Logo, SurvivesSceneLoadsAndNotesOnlyTheFirstLevelStart) {
    StoryScreensFixture f;
    auto& root = f.canvas->GetScene()->CreateNode("Logo");
    auto& logo = story_ui::BuildLogo(root);
    f.Step();
    EXPECT_EQ(root.GetScene(), &f.engine.Scenes().PersistentScene());
    EXPECT_FALSE(logo.ShouldClose());
    // The logo is already counted here, so one fewer afterwards means it has unsubscribed.
    const auto listeners = f.state->LevelStarted().Count();
    f.StartLevel();
    EXPECT_TRUE(logo.ShouldClose());
    EXPECT_EQ(f.state->LevelStarted().Count(), listeners - 1); // later starts are not observed
}
