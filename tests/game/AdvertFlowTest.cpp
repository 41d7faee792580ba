#include "GameFixture.h"

#include "engine/input/Input.h"
#include "frontend/TextFrontEnd.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace game_test;

// The adverts of a real offline run: the placeholder screen over the game, on real time.

namespace {

void Press(GameFixture& f, const std::string& caption) {
    ASSERT_TRUE(f.RunUntil([&] { return f.Button(caption).has_value(); }, 30)) << "no \"" << caption << "\" on " << f.TopScreen();
    f.Click(caption);
}

// A player with no tip left at the first choice of the first level.
void AtTheFirstChoiceWithoutTips(GameFixture& f) {
    f.offlineServices = true;
    f.store->SetInt("Panelo_zub_tips", 0);
    f.Boot();
    Press(f, "Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Run for the door").has_value(); }, 30));
}

std::vector<std::string> Captions(const GameFixture& f) {
    std::vector<std::string> captions;
    for (const auto& b : f.Screen().buttons) captions.push_back(b.caption);
    return captions;
}

} // namespace

TEST(AdvertFlow, UsingATipWithNoneLeftPlaysTheVideoFirstAndPicksTheGoodOptionWhenItHasRun) {
    GameFixture f;
    AtTheFirstChoiceWithoutTips(f);
    // The button says a video comes first.
    EXPECT_EQ(f.Button("Use tip")->caption, "Use tip · Video");
    f.Click("Use tip");
    f.Run(0.25);
    EXPECT_TRUE(f.HasText("Sample advert"));
    EXPECT_TRUE(f.HasText("Video advert, 3 s"));
    EXPECT_TRUE(f.HasText("Watch it to the end to get the reward"));
    // The advert takes every touch: its own button is all a player can press.
    EXPECT_EQ(Captions(f), std::vector<std::string>{"Close without the reward"});
    f.Run(1);
    EXPECT_TRUE(f.HasText("Video advert, 2 s"));
    f.Run(1.5);
    EXPECT_TRUE(f.HasText("Video advert, 1 s"));
    EXPECT_FALSE(f.Button("Hide under the bed"));
    // Watched to its end: the tip picks the good option, without spending a stored tip.
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Hide under the bed").has_value(); }, 30)) << f.TopScreen();
    EXPECT_FALSE(f.HasText("Sample advert"));
    EXPECT_EQ(f.store->GetInt("Panelo_zub_tips", -1), 0);
}

TEST(AdvertFlow, ClosingTheTipVideoEarlyGivesNothingAndTheChoiceStaysOpen) {
    for (const bool backKey : {false, true}) {
        GameFixture f;
        AtTheFirstChoiceWithoutTips(f);
        f.Click("Use tip");
        f.Run(1);
        ASSERT_TRUE(f.Button("Close without the reward")) << backKey;
        if (backKey) {
            engine::Input::PressKey(engine::Key::Escape);
            f.Run(0.1);
        } else {
            f.Click("Close without the reward");
        }
        f.Run(0.25);
        EXPECT_FALSE(f.HasText("Sample advert")) << backKey;
        // The back key went to the advert, not to the quit panel.
        EXPECT_FALSE(f.Button("Quit")) << backKey;
        EXPECT_TRUE(f.Button("Run for the door")) << backKey;
        EXPECT_EQ(f.Button("Use tip")->caption, "Use tip · Video") << backKey;
        f.Run(5);
        EXPECT_FALSE(f.Button("Hide under the bed")) << backKey;
        EXPECT_EQ(f.store->GetInt("Panelo_zub_tips", -1), 0) << backKey;
    }
}

TEST(AdvertFlow, APlaqueAdvertOverTheWinScreenCanBeSkipped) {
    GameFixture f;
    f.offlineServices = true;
    std::filesystem::create_directories(f.data);
    f.servicesFile = f.data / "plaque-services.json";
    // The channel that shows the plaque with the win screen, from the first level on.
    std::ofstream(f.servicesFile) << R"({"regional": {"channel": "oppo", "defaultPlacement": {"seconds": 3},
        "placements": {"level_win": {"kind": "interstitial", "minLevel": 1}}}})";
    f.Boot();
    Press(f, "Start");
    Press(f, "Run for the door");
    Press(f, "Hide under the bed");
    ASSERT_TRUE(f.RunUntil([&] { return f.HasText("Advert, 3 s"); }, 30)) << f.TopScreen();
    EXPECT_TRUE(f.HasText("You may skip this advert"));
    EXPECT_EQ(Captions(f), std::vector<std::string>{"Skip"});
    f.Click("Skip");
    f.Run(0.1);
    EXPECT_FALSE(f.HasText("Sample advert"));
    // The button under it opens a moment after the win screen shows.
    EXPECT_TRUE(f.RunUntil([&] { return f.Button("Next +100").has_value(); }, 5)) << testing::PrintToString(Captions(f));
}

TEST(AdvertFlow, TheTextFrontEndSaysAnAdvertIsPlayingAndEnterWatchesItToTheEnd) {
    GameFixture f;
    AtTheFirstChoiceWithoutTips(f);
    std::ostringstream out;
    frontend::TextFrontEnd frontEnd(*f.game, out);
    ASSERT_TRUE(frontEnd.Settle());
    const auto& buttons = frontEnd.Screen().buttons;
    std::size_t useTip = 0;
    while (useTip < buttons.size() && buttons[useTip].source.rfind("Use tip", 0) != 0) ++useTip;
    ASSERT_LT(useTip, buttons.size());
    ASSERT_TRUE(frontEnd.Apply(std::to_string(useTip + 1)));
    ASSERT_TRUE(frontEnd.Settle());
    frontEnd.PrintScreen();
    EXPECT_NE(out.str().find("  Video advert, "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("  [1] Close without the reward\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("(Enter watches the advert to its end)"), std::string::npos) << out.str();
    // Enter: the game runs on until the advert has ended, and the tip has picked the good option.
    ASSERT_TRUE(frontEnd.Apply(""));
    ASSERT_TRUE(frontEnd.Settle());
    EXPECT_FALSE(f.HasText("Sample advert"));
    // Stars that come by on the way are let pass.
    for (int i = 0; i < 4 && out.str().find("choice 1:") == std::string::npos; ++i) {
        frontEnd.Apply("");
        frontEnd.Settle();
    }
    EXPECT_NE(out.str().find("choice 1: Good"), std::string::npos) << out.str();
    EXPECT_EQ(f.store->GetInt("Panelo_zub_tips", -1), 0);
}
