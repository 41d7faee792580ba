/*
 * Drives the level select with clicks and simulated time over a recording start screen, and checks
 * what its buttons show and which levels get loaded. Build has to come first: it creates the
 * screens and collects the buttons that the tests then index by level. Open loads a level and
 * pushes both screens, while Reopen closes and opens the list again. Progress and configuration go
 * into the shared store and package before an opening, which is when the buttons are expected to
 * pick them up.
 */
#include "MenusFixture.h"
#include <iostream>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "meta/CollectionMemory.h"
#include "monetisation/RegionalEdition.h"
#include "screens/ButtonAnimator.h"
#include "screens/ContentSwitcher.h"
#include "screens/ScreenManager.h"
#include "screens/ScreenReferenceNotLoadable.h"
#include "screens/menus/LevelButton.h"
#include "screens/menus/LevelSelectController.h"
#include "screens/menus/MenuBuilders.h"

namespace menus_test {

namespace {

using menus::LevelSelect::LevelButton;
using story::LevelID;
using story::Story;

// The pointers own nothing: they refer to components on nodes under the canvas and are null or
// empty until Build has run.
struct LevelSelectFixture : MenusFixture {
    menus::LevelSelect::LevelSelectController* select = nullptr;
    RecordingScreen* start = nullptr;
    std::vector<LevelButton*> buttons;

    void Build(int buttonCount = 12) {
        start = &canvas->CreateChild("Start").AddComponent<RecordingScreen>(menus::START_SCREEN_ID, false);
        select = &menus::BuildLevelSelectScreen(
            *canvas, std::make_shared<screens::ScreenReferenceNotLoadable>(menus::COMING_SOON_SCREEN_ID, false), buttonCount);
        // The pop-up lies above the list.
        menus::BuildComingSoonScreen(*canvas);
        buttons = select->m_listParent->GetComponentsInChildren<LevelButton>(true);
        Step(0);
    }
    // Opens the level select over the start screen with this level loaded.
    void Open(LevelID level) {
        LoadLevel(level);
        screens->Push(menus::START_SCREEN_ID);
        // Time passes between the two pushes so that the start screen can come in before the list
        // covers it.
        Run(0.5);
        screens->Push(menus::LEVEL_SELECT_SCREEN_ID);
        Run(1);
    }
    void Reopen() {
        screens->Pop();
        Run(1);
        screens->Push(menus::LEVEL_SELECT_SCREEN_ID);
        Run(1);
    }
    // The picture a button shows, which names its look.
    static std::string Look(const LevelButton& button) {
        // A button without a picture gives an empty string, which equals none of the expected
        // looks.
        auto& sprite = button.GetNode().GetComponent<screens::ButtonAnimator>()->NormalSprite();
        return sprite ? sprite->name : "";
    }
    static std::string Stars(const LevelButton& button) {
        // A hidden row is told apart from a visible row with no star earned, which reads "...".
        if (!button.m_starsGroup->ActiveSelf()) return "hidden";
        std::string out;
        // One character per star in row order, so "**." means the first two are full; any other
        // picture counts as an empty star.
        for (auto& star : button.m_stars) out += star->GetSprite()->name == "level_star_full" ? '*' : '.';
        return out;
    }
    static bool ShowsNumber(const LevelButton& button) { return button.m_text->Enabled(); }
    // Takes the level's index from 0, while the nodes are numbered from 1: Path(2) ends in Level3.
    std::string Path(int i) const { return menus::LEVEL_SELECT_SCREEN_ID + "/Scroll/Content/Level" + std::to_string(i + 1); }
};

TEST_F(LevelSelectFixture, ButtonsTakeTheFourLooksAndShowTheirStars) {
    package->SetConfigValue("gameplay_stars_unlocked", 1);
    store->SetInt("LastUnlocked", 2);
    // The stored 5 is not a plain count: the first row below expects it to show as two full stars.
    store->SetInt("LevelStarsGirlStory_0", 5);
    Build();
    Open({Story::GirlStory, 1});
    struct Expect {
        const char* look;
        const char* stars;
        bool number;
        bool clickable;
        bool badge;
    };
    // Row i belongs to level i. The last one is clickable although it lies beyond LastUnlocked,
    // because a click there opens a pop-up instead of a level.
    const Expect expected[] = {
        {"level_regular_stars", "**.", true, true, false},
        {"level_active_stars", "...", true, true, true}, // the current level, a customisation level
        {"level_regular_stars", "...", true, true, false},
        {"level_coming_soon", "hidden", false, true, false}, // past the end of the story
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Look(*buttons[i]), expected[i].look);
        EXPECT_EQ(Stars(*buttons[i]), expected[i].stars);
        EXPECT_EQ(ShowsNumber(*buttons[i]), expected[i].number);
        EXPECT_EQ(buttons[i]->GetButton()->Interactable(), expected[i].clickable);
        EXPECT_EQ(buttons[i]->m_customizationBadge->GetNode().ActiveSelf(), expected[i].badge);
        EXPECT_EQ(buttons[i]->m_text->Text(), std::to_string(i + 1));
    }
    EXPECT_EQ(buttons[0]->m_text->FontSize(), 64.0f);

    // A locked level shows no number and takes no click.
    store->SetInt("LastUnlocked", 1);
    // Level index 2 now lies above the stored 1, so the button that was regular before has to come
    // back locked.
    Reopen();
    EXPECT_EQ(Look(*buttons[2]), "level_locked");
    EXPECT_EQ(Stars(*buttons[2]), "hidden");
    EXPECT_FALSE(ShowsNumber(*buttons[2]));
    EXPECT_FALSE(buttons[2]->GetButton()->Interactable());
    Click(Path(2));
    EXPECT_EQ(TopScreen(), menus::LEVEL_SELECT_SCREEN_ID);

    // With stars off the numbers take their larger size, without star rows or offsets.
    package->SetConfigValue("gameplay_stars_unlocked", 0);
    Reopen();
    EXPECT_EQ(Look(*buttons[0]), "level_regular");
    EXPECT_EQ(Stars(*buttons[0]), "hidden");
    EXPECT_EQ(buttons[0]->m_text->FontSize(), 88.0f);
    EXPECT_EQ(buttons[0]->m_text->GetNode().GetComponent<engine::ui::RectTransform>()->OffsetMin(), engine::Vec2{});
}

TEST_F(LevelSelectFixture, ALevelPastTheEndOpensComingSoon) {
    Build();
    Open({Story::GirlStory, 0});
    Click(Path(5));
    Run(1);
    EXPECT_EQ(TopScreen(), menus::COMING_SOON_SCREEN_ID);
    // The one entry is the level that Open loaded; the click added none.
    EXPECT_EQ(loadedScenes.size(), 1u);
    Click(menus::COMING_SOON_SCREEN_ID + "/BackButton");
    Run(1);
    EXPECT_EQ(TopScreen(), menus::LEVEL_SELECT_SCREEN_ID);
}

TEST_F(LevelSelectFixture, ChoosingALevelReplacesTheLoadedOneAndClosesAndBusyClicksAreIgnored) {
    store->SetInt("LastUnlocked", 5);
    Build();
    Open({Story::ZubStory, 4});
    Click(Path(2));
    // Without this check the back click below could come after the load and prove nothing about
    // clicks during one.
    ASSERT_TRUE(loader->IsBusy());
    // The unload is done and the load under way: the back button is ignored.
    Click(menus::LEVEL_SELECT_SCREEN_ID + "/BackButton");
    ASSERT_TRUE(loader->IsBusy());
    EXPECT_EQ(TopScreen(), menus::LEVEL_SELECT_SCREEN_ID);
    Run(1);
    // The first entry comes from Open, the second from the click, so the ignored back click left
    // no trace.
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"ZubStory_4", "ZubStory_2"}));
    EXPECT_EQ(loader->CurrentLevelID(), (LevelID{Story::ZubStory, 2}));
    EXPECT_EQ(TopScreen(), menus::START_SCREEN_ID);
    EXPECT_EQ(select->CurrentStory(), Story::ZubStory);
    // The active look follows the loaded level: index 2 has it now, and index 4, loaded before, is
    // back to regular.
    EXPECT_EQ(Look(*buttons[2]), "level_active");
    EXPECT_EQ(Look(*buttons[4]), "level_regular");

    // So is another level chosen while the first one loads.
    screens->Push(menus::LEVEL_SELECT_SCREEN_ID);
    Run(1);
    Click(Path(0));
    Click(Path(3));
    ASSERT_TRUE(loader->IsBusy());
    Run(1);
    EXPECT_EQ(loadedScenes.back(), "ZubStory_0");
    // ZubStory_4, ZubStory_2 and ZubStory_0: the click on index 3 loaded nothing.
    EXPECT_EQ(loadedScenes.size(), 3u);
    EXPECT_EQ(TopScreen(), menus::START_SCREEN_ID);

    screens->Push(menus::LEVEL_SELECT_SCREEN_ID);
    Run(1);
    Click(menus::LEVEL_SELECT_SCREEN_ID + "/BackButton");
    Run(1);
    EXPECT_EQ(TopScreen(), menus::START_SCREEN_ID);
    EXPECT_EQ(loadedScenes.size(), 3u);
}

TEST_F(LevelSelectFixture, TheStorySwitchShowsTheOtherVariantLine) {
    store->SetInt("LastUnlocked", 2);
    Build();
    Open({Story::ManiacLateSpaceEarly, 1});
    auto& switcher = *select->m_storySwitcher.Get();
    EXPECT_TRUE(switcher.m_defaultContent->ActiveSelf());
    EXPECT_EQ(Look(*buttons[1]), "level_active");

    Click(menus::LEVEL_SELECT_SCREEN_ID + "/SwitchStoryButton");
    // Switching changes only the story listed; the loaded level stays in the first line, so no
    // button below looks active.
    EXPECT_EQ(select->CurrentStory(), Story::ManiacEarlySpaceLate);
    EXPECT_TRUE(switcher.m_alternativeContent->ActiveSelf());
    EXPECT_FALSE(switcher.m_defaultContent->ActiveSelf());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Look(*buttons[i]), "level_regular") << i;
    // The same button objects are bound to the other story's levels, so the cached list remains
    // usable.
    EXPECT_EQ(buttons[0]->Model().Level(), (LevelID{Story::ManiacEarlySpaceLate, 0}));

    // Choosing there loads the other line.
    Click(menus::LEVEL_SELECT_SCREEN_ID + "/SwitchStoryButton");
    EXPECT_EQ(select->CurrentStory(), Story::ManiacLateSpaceEarly);
    EXPECT_TRUE(switcher.m_defaultContent->ActiveSelf());
    EXPECT_EQ(Look(*buttons[1]), "level_active");

    // Other story lines have no variant.
    Click(menus::LEVEL_SELECT_SCREEN_ID + "/SwitchStoryButton");
    // The third switch has brought the variant line back. Loading from there makes it the current
    // story, and the next opening shows its content at once.
    Click(Path(0));
    Run(1);
    EXPECT_EQ(loader->CurrentLevelID(), (LevelID{Story::ManiacEarlySpaceLate, 0}));
    EXPECT_EQ(select->CurrentStory(), Story::ManiacEarlySpaceLate);
    screens->Push(menus::LEVEL_SELECT_SCREEN_ID);
    Run(1);
    EXPECT_TRUE(switcher.m_alternativeContent->ActiveSelf());
    screens->Pop();
    Run(1);
    LoadLevelAfterUnload({Story::GirlStory, 0});
    screens->Push(menus::LEVEL_SELECT_SCREEN_ID);
    Run(1);
    // GirlStory has no second line, so this click must leave the story and the active button as
    // they are.
    Click(menus::LEVEL_SELECT_SCREEN_ID + "/SwitchStoryButton");
    EXPECT_EQ(select->CurrentStory(), Story::GirlStory);
    EXPECT_EQ(Look(*buttons[0]), "level_active");
}

TEST_F(LevelSelectFixture, ServiceButtonsOnlyInTestMode) {
    Build();
    Open({Story::ZubStory, 0});
    EXPECT_FALSE(select->GMPanel->ActiveSelf());
}

TEST_F(LevelSelectFixture, ServiceButtonsUnlockEverythingDiscardStarsAndClearData) {
    // Set before the screen is built and opened, so the flag is in place when the panel's
    // visibility is decided.
    regional->adsName.isTest = true;
    package->SetConfigValue("gameplay_stars_unlocked", 1);
    store->SetInt("LevelStarsZubStory_0", 7);
    store->SetInt("LevelStarsZubStory_3", 1);
    store->SetInt("LevelStarsGirlStory_0", 1);
    store->SetInt("TotalLevlStars", 9);
    Build();
    Open({Story::ZubStory, 0});
    EXPECT_TRUE(select->GMPanel->ActiveSelf());
    // No LastUnlocked is stored, so index 2 starts locked and the unlock button has something to
    // change.
    EXPECT_EQ(Look(*buttons[2]), "level_locked");

    const std::string gm = menus::LEVEL_SELECT_SCREEN_ID + "/GMPanel/";
    Click(gm + "UnlockAllButton");
    // Every story line's levels, up to the end of the variant lines (three levels here).
    for (int i = 1; i < 3; ++i) EXPECT_EQ(Look(*buttons[i]), "level_regular_stars") << i;

    Click(gm + "LooseStarsButton");
    EXPECT_FALSE(store->HasKey("LevelStarsZubStory_0"));
    EXPECT_FALSE(store->HasKey("LevelStarsZubStory_3"));
    // Only the stars of the story on show are discarded; another story's stars and the stored
    // total stay.
    EXPECT_TRUE(store->HasKey("LevelStarsGirlStory_0"));
    EXPECT_EQ(store->GetInt("TotalLevlStars"), 9);
    EXPECT_EQ(Stars(*buttons[0]), "...");

    Click(gm + "ClearDataButton");
    EXPECT_EQ(store->Count(), 0u);
    // With the unlock gone from the store as well, the open list shows the level locked again
    // without being reopened.
    EXPECT_EQ(Look(*buttons[1]), "level_locked");
}

TEST_F(LevelSelectFixture, SnappingScrollsTheCurrentLevelsRowToTheTop) {
    store->SetInt("LastUnlocked", 7);
    Build(30);
    Open({Story::ZubStory, 7});
    auto* content = select->m_contentPanel.Get();
    // The whole list does not fit: the eighth level's row (the third) comes to the top.
    auto& view = *select->m_scrollRect->GetNode().GetComponent<engine::ui::RectTransform>();
    // A view of height 200 is shorter than the list, which leaves room to scroll; the snap is then
    // called again for the new size.
    view.SetSizeDelta({1000, 200});
    select->SnapToLastUnlocked();
    auto* target = buttons[7]->GetNode().GetComponent<engine::ui::RectTransform>();
    EXPECT_FLOAT_EQ(view.WorldToLocal(target->WorldPosition()).y, view.WorldToLocal(content->WorldPosition()).y - content->AnchoredPosition().y);
    // The next test expects 320 for the second row, so one row step is 260 and the third row lies
    // at 320 + 260 = 580.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 580.0f);
}

TEST_F(LevelSelectFixture, SnappingPastTheListTargetsItsLastItem) {
    store->SetInt("LastUnlocked", 7);
    // Index 7 does not exist among six buttons, so the snap has to settle for index 5 and not
    // reach past the list.
    Build(6);
    Open({Story::ZubStory, 7});
    auto& view = *select->m_scrollRect->GetNode().GetComponent<engine::ui::RectTransform>();
    view.SetSizeDelta({1000, 200});
    select->SnapToLastUnlocked();
    // The sixth button, on the second row.
    EXPECT_FLOAT_EQ(select->m_contentPanel->AnchoredPosition().y, 320.0f);
    // A list shorter than its view stays at the top.
    view.SetSizeDelta({1000, 1300});
    // At height 1300 the six buttons fit, so the earlier offset of 320 must go back to 0.
    select->SnapToLastUnlocked();
    EXPECT_FLOAT_EQ(select->m_contentPanel->AnchoredPosition().y, 0.0f);
}

} // namespace

} // namespace menus_test
