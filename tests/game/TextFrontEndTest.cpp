#include "GameFixture.h"

#include "frontend/TextFrontEnd.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace game_test;

namespace {

int NumberOf(const frontend::TextFrontEnd& frontEnd, const std::string& caption) {
    const auto& buttons = frontEnd.Screen().buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].caption == caption) return static_cast<int>(i) + 1;
    }
    return 0;
}

} // namespace

TEST(TextFrontEnd, ConfirmingQuitEndsTheGameWithoutWaitingForAnotherAnswer) {
    GameFixture f;
    f.sdk = nullptr; // the offline publisher's SDK, which really quits
    f.Boot();
    std::ostringstream out;
    frontend::TextFrontEnd frontEnd(*f.game, out);
    frontEnd.Settle();
    ASSERT_TRUE(frontEnd.Apply("back"));
    frontEnd.Settle();
    const int quit = NumberOf(frontEnd, "Quit");
    ASSERT_GT(quit, 0) << "no Quit button after the back key";

    std::istringstream in(std::to_string(quit) + "\nan answer never read\n");
    EXPECT_EQ(frontEnd.Play(in, std::nullopt), 0);
    EXPECT_TRUE(frontEnd.Quit());
    std::string left;
    std::getline(in, left);
    EXPECT_EQ(left, "an answer never read");
}

TEST(TextFrontEnd, OneLanguagePerRunChineseByDefaultElseTheSettingOrTheSystemLocale) {
    struct Case {
        const char* stored;
        const char* locale;
        const char* start;
    };
    const Case cases[] = {
        {"", "", "开始"},              // the game's own language
        {"", "en_US.UTF-8", "Start"},  // the system's
        {"zh", "en_US.UTF-8", "开始"}, // the player's setting wins
        {"", "fr_FR.UTF-8", "开始"},   // a language without a text set
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.language.clear();
        f.locale = c.locale;
        if (*c.stored) f.store->SetString("Language", c.stored);
        f.Boot();
        EXPECT_TRUE(f.RunUntil([&] { return f.Button(c.start).has_value(); }, 10)) << c.locale << " " << c.stored;
    }
}

TEST(TextFrontEnd, ShowsCaptionsAndWhatValuesCountNeverObjectNames) {
    GameFixture f;
    f.store->SetInt("Panelo_zub_tips", 0); // with no tip left, using one plays a video first
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Run for the door").has_value(); }, 30));
    const auto screen = f.Screen();
    for (const auto& text : screen.texts) {
        EXPECT_EQ(text.find("Number"), std::string::npos) << text;
        EXPECT_EQ(text.find("Counter"), std::string::npos) << text;
    }
    for (const auto& b : screen.buttons) EXPECT_EQ(b.caption.find("icon_"), std::string::npos) << b.caption;
    EXPECT_TRUE(f.HasText("Level: 1"));
    EXPECT_TRUE(f.HasText("Tips: 0"));
    EXPECT_TRUE(f.Button("Climb out of the window"));
    const auto useTip = f.Button("Use tip");
    ASSERT_TRUE(useTip);
    EXPECT_EQ(useTip->caption, "Use tip · Video");
}

// The language switched in the settings is the one the front-end speaks from then
// on: its own lines, the switches' states and the level's announcements.
TEST(TextFrontEnd, SpeaksTheLanguageThePlayerSwitchesToInTheSettings) {
    GameFixture f;
    f.Boot();
    std::ostringstream out;
    frontend::TextFrontEnd frontEnd(*f.game, out);
    ASSERT_TRUE(frontEnd.Settle());
    ASSERT_TRUE(frontEnd.Apply(std::to_string(NumberOf(frontEnd, "Settings"))));
    ASSERT_TRUE(frontEnd.Settle());
    ASSERT_GT(NumberOf(frontEnd, "Music · On [on]"), 0);
    ASSERT_TRUE(frontEnd.Apply(std::to_string(NumberOf(frontEnd, "English"))));
    ASSERT_TRUE(frontEnd.Settle());
    EXPECT_GT(NumberOf(frontEnd, "音乐 · 开 [开]"), 0) << "a switch's state in the new words";
    out.str("");
    frontEnd.PrintScreen(true);
    EXPECT_NE(out.str().find("输入数字按下按钮"), std::string::npos) << out.str();

    ASSERT_TRUE(frontEnd.Apply(std::to_string(NumberOf(frontEnd, "关闭"))));
    ASSERT_TRUE(frontEnd.Settle());
    out.str("");
    ASSERT_TRUE(frontEnd.Apply(std::to_string(NumberOf(frontEnd, "开始"))));
    ASSERT_TRUE(frontEnd.Settle());
    EXPECT_NE(out.str().find("== 第 1 关开始"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("== Level"), std::string::npos) << out.str();
}
