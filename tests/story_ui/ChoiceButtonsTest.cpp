/*
 * Plays choices through the story screens of StoryScreensFixture and checks how the buttons take a
 * pick, reveal its outcome and hide. Most tests start a level and run it until the choice opens;
 * then a click, a digit key or a tip makes the pick. The buttons show the visible side, and the
 * journal holds lines such as "ChoiceFinished 1 Good" for the game's side. Several checks fall at
 * set moments of the animations, so they depend on their lengths. The last test skips the level
 * and calls PresentChoice, then ShowOutcomeAndHide, itself.
 */
#include "StoryScreensFixture.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "story_ui/ChoiceButton.h"
#include "story_ui/SpecialsButtonConstructor.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace story_ui_test;
using story::OutcomeType;
using Lines = std::vector<std::string>;

namespace {
// Compares each channel, alpha included, within 1e-5, since blended colours can carry rounding
// errors. Fully transparent colours are compared exactly elsewhere.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f && std::abs(a.a - b.a) < 1e-5f;
}
} // namespace

TEST(ChoiceButtons, TwoOptionsPickByClickOnceRevealThenHide) {
    StoryScreensFixture f;
    f.StartLevel();
    f.WaitForChoice();
    EXPECT_EQ(f.choices->m_layout->Spacing(), f.choices->m_spacings[1]);
    ASSERT_TRUE(f.Visible("run"));
    ASSERT_TRUE(f.Visible("fight"));
    auto& third = *f.choices->m_buttons[2];
    EXPECT_FALSE(third.GetNode().ActiveSelf());

    // The third digit has no button; a click on the first button picks it, and only once.
    f.PressKey(engine::Key::Digit3);
    f.Step();
    EXPECT_FALSE(f.journal.Has("ChoiceFinished 1 Good"));
    auto& run = *f.FindButton("run");
    f.Click(run);
    // Two more picks of the other option follow, one by click and one by key. The scales below
    // show that the first pick stands.
    f.Click(*f.FindButton("fight"));
    f.PressKey(engine::Key::Digit2);
    EXPECT_FALSE(f.choices->m_buttons[0]->Interactable());
    f.Run(0.25);
    EXPECT_FLOAT_EQ(f.choices->m_buttons[0]->GetNode().transform.localScale.x, 1.15f); // highlighted
    EXPECT_FLOAT_EQ(f.choices->m_buttons[1]->GetNode().transform.localScale.x, 1.0f);
    EXPECT_EQ(f.choices->m_buttons[1]->m_background->GetColor(), (engine::Color{0, 0, 0, 0})); // shadowed

    ASSERT_TRUE(f.RunUntil([&] { return f.journal.Has("ChoiceFinished 1 Good"); }));
    // The reveal takes 0.5 s, it stays up 1 s, and the buttons shrink in 0.25 s.
    f.Run(1.5);
    // 1.5 s is the reveal plus the time it stays up, so the button is still active. The next 0.5 s
    // is twice what the shrinking needs.
    EXPECT_TRUE(f.choices->m_buttons[0]->GetNode().ActiveSelf());
    f.Run(0.5);
    for (auto& button : f.choices->m_buttons) EXPECT_FALSE(button->GetNode().ActiveSelf());
    // A hidden button keeps its colours, so the revealed border can still be read.
    EXPECT_TRUE(Near(f.choices->m_buttons[0]->m_outcomeBorder->GetColor(), f.choices->m_config.GetStyle(OutcomeType::Good).BorderColor()));
    ASSERT_TRUE(f.RunUntil([&] { return f.journal.Has("LevelEnded won"); }));
}

TEST(ChoiceButtons, AOneTimeSpecialLooksSpecialUntilTakenThenGoodOnTheReplay) {
    LevelShape shape;
    shape.options = {{"run", OutcomeType::Good}, {"magic", OutcomeType::OneTimeSpecial}};
    const std::string key = "BuyChoice_ZubStory_0_1_1";
    // The key is spelled out because it addresses stored data: a changed format would no longer
    // find specials already taken.
    EXPECT_EQ(story_ui::SpecialsButtonConstructor::BuyChoiceKey({story::Story::ZubStory, 0}, 1, 1), key);

    struct Visit {
        const char* pick;
        bool shownSpecial;
        bool storedAfter;
    };
    // Taking another option stores nothing; taking the special stores it; then it looks good.
    const Visit visits[] = {{"run", true, false}, {"magic", true, true}, {"magic", false, true}};
    // One store serves three fixtures in turn, like one player restarting the game, so the order
    // of the visits matters.
    auto store = std::make_shared<engine::MemorySettingsStore>();
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.pick);
        StoryScreensFixture f(shape, store);
        f.StartLevel();
        f.WaitForChoice();
        auto& special = *f.choices->m_buttons[1];
        const auto style = f.choices->m_config.GetStyle(visit.shownSpecial ? OutcomeType::Special : OutcomeType::Good);
        EXPECT_EQ(special.m_shining->GetNode().ActiveSelf(), style.IsShiny());
        EXPECT_TRUE(Near(special.m_outcomeBorder->GetColor(), style.StartingColor()));
        f.Click(visit.pick);
        // The special is stored by the time the click returns, without waiting for the level to
        // end.
        EXPECT_EQ(store->GetInt(key, 0), visit.storedAfter ? 1 : 0);
        // The reveal shows the option's own outcome whether or not it was taken before.
        ASSERT_TRUE(f.RunUntil([&] { return f.journal.Has("LevelEnded won"); }));
    }
}

TEST(ChoiceButtons, ATipBoughtWithCoinsOrAVideoPicksTheGoodOption) {
    for (const bool withVideo : {false, true}) {
        SCOPED_TRACE(withVideo ? "video" : "coins");
        LevelShape shape;
        shape.options = {{"fight", OutcomeType::Bad}, {"hide", OutcomeType::Bad}, {"run", OutcomeType::Good}};
        StoryScreensFixture f(shape);
        f.store->SetInt("Panelo_zub_coin", 400);
        f.store->SetInt("Panelo_zub_tips", 0);
        f.sdk->SetReady("gift_mfzs", withVideo);
        f.sdk->SetReady("box_mfzs", false);
        // The counts were written straight into the store, so the button is refreshed before it is
        // clicked.
        f.header->RefreshTipsButton();
        f.Click("Buy tip");
        if (withVideo) {
            EXPECT_EQ(f.sdk->CompletePendingAds(), 1u);
        }
        EXPECT_EQ(f.Coins().Tips(), 1);
        // The player has 400 coins both times, but a ready video is used first and the coins stay.
        EXPECT_EQ(f.Coins().Coin(), withVideo ? 400 : 0);

        f.StartLevel();
        EXPECT_FALSE(f.useTipTab->GetNode().ActiveSelf());
        f.WaitForChoice();
        ASSERT_TRUE(f.useTipTab->GetNode().ActiveInHierarchy());
        f.Click("Use tip");
        EXPECT_EQ(f.Coins().Tips(), 0);
        EXPECT_FALSE(f.useTipTab->GetNode().ActiveSelf()); // disarmed by the pick
        // The good option is third, and after the pick even its own button is locked.
        EXPECT_FALSE(f.choices->m_buttons[2]->Interactable());
        ASSERT_TRUE(f.RunUntil([&] { return f.journal.Has("ChoiceFinished 1 Good"); }));
        ASSERT_TRUE(f.RunUntil([&] { return f.journal.Has("LevelEnded won"); }));
    }
}

TEST(ChoiceButtons, AChoiceWithoutAGoodOptionIgnoresTheTip) {
    LevelShape shape;
    shape.options = {{"fight", OutcomeType::Bad}, {"shout", OutcomeType::Special}};
    StoryScreensFixture f(shape);
    f.StartLevel();
    f.WaitForChoice();
    // The tip is not offered, so the fresh install's one tip is not spent for nothing.
    const int tips = f.store->GetInt("Panelo_zub_tips", -1);
    EXPECT_FALSE(f.Visible("Use tip"));
    // A full second gives an automatic pick time to happen.
    f.Run(1);
    EXPECT_EQ(f.store->GetInt("Panelo_zub_tips", -1), tips);
    EXPECT_TRUE(f.choices->m_buttons[0]->Interactable());
    EXPECT_TRUE(f.choices->m_buttons[1]->Interactable());
    EXPECT_FALSE(f.journal.Has("ChoiceFinished 1 Bad"));
    EXPECT_FALSE(f.journal.Has("ChoiceFinished 1 Special"));
    // The choice stays open for the player's own pick, by its digit key.
    f.PressKey(engine::Key::Digit2);
    ASSERT_TRUE(f.RunUntil([&] { return f.journal.Has("ChoiceFinished 1 Special"); }));
}

TEST(ChoiceButtons, AnImmediateHideFollowsTheRevealAndAMissingStyleStaysInvisible) {
    StoryScreensFixture f;
    // No style for good outcomes: ring and overlay stay transparent, and the flow still ends.
    auto& config = f.choices->m_config.m_outcomeStyles;
    config.erase(config.begin());
    // The constructor holds its own copy of the config, so removing the style from choices alone
    // would not reach it.
    f.choices->GetNode().GetComponent<story_ui::SpecialsButtonConstructor>()->m_config = f.choices->m_config;
    std::vector<story::Option> options{story::Option(engine::ui::MakeSprite("run")), story::Option(engine::ui::MakeSprite("fight"))};
    options[1].m_outcome = OutcomeType::Bad;
    int picked = -1;
    f.choices->PresentChoice(options, 1, [&](int index) { picked = index; });
    f.Run(0.25);
    auto& run = *f.choices->m_buttons[0];
    EXPECT_EQ(run.m_outcomeBorder->GetColor(), engine::Color::Clear());
    f.PressKey(engine::Key::Digit1);
    EXPECT_EQ(picked, 0);

    bool hidden = false;
    f.choices->ShowOutcomeAndHide(0, OutcomeType::Good, 0, [&] { hidden = true; });
    // With no hold time the 0.25 s shrink follows the 0.5 s reveal directly, so this stops halfway
    // through it.
    f.Run(0.5 + 0.125);
    EXPECT_FALSE(hidden);
    EXPECT_EQ(run.m_outcomeBorder->GetColor(), engine::Color::Clear());
    EXPECT_EQ(run.m_outcomeIcon->GetSprite(), nullptr);
    EXPECT_LT(run.GetNode().transform.localScale.x, 1.0f); // shrinking
    // The other half of the shrink, plus two frames of 1/64 s as a margin.
    f.Run(0.125 + 2.0 / 64);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(run.GetNode().ActiveSelf());
}
