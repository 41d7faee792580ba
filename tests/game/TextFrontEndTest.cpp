#include "GameFixture.h"

#include "frontend/TextFrontEnd.h"
#include "story/Story.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The number of the button whose caption starts so ("Revive" for "Revive · Ready").
int NumberStarting(const frontend::TextFrontEnd& frontEnd, const std::string& caption) {
    const auto& buttons = frontEnd.Screen().buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].caption == caption || buttons[i].caption.rfind(caption + " · ", 0) == 0) return static_cast<int>(i) + 1;
    }
    return 0;
}

bool Shows(const frontend::TextFrontEnd& frontEnd, const std::string& text) {
    const auto& texts = frontEnd.Screen().texts;
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// One answer at the prompt, as the player types it (a button's number, or Enter for
// an empty caption); then the game runs until it asks again and shows what changed.
void Answer(frontend::TextFrontEnd& frontEnd, const std::string& caption) {
    const int number = caption.empty() ? 0 : NumberStarting(frontEnd, caption);
    ASSERT_TRUE(caption.empty() || number > 0) << "no \"" << caption << "\" to press";
    ASSERT_TRUE(frontEnd.Apply(number > 0 ? std::to_string(number) : std::string()));
    frontEnd.Settle();
    frontEnd.PrintScreen();
}

// Goes on (letting stars pass) until the button is offered, then presses it.
void AnswerWhenOffered(frontend::TextFrontEnd& frontEnd, const std::string& caption) {
    for (int i = 0; i < 20 && NumberStarting(frontEnd, caption) == 0; ++i) Answer(frontEnd, "");
    Answer(frontEnd, caption);
}

// From the first screen, as the player sees it: Start.
void StartAtTheFirstScreen(frontend::TextFrontEnd& frontEnd) {
    frontEnd.Settle();
    frontEnd.PrintScreen();
    AnswerWhenOffered(frontEnd, "Start");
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

// The revive pop-up counts down from 5 s and offers "No thanks" only after 3 s; the
// player sees it come in at once and can answer while it counts, as in the window.
TEST(TextFrontEnd, TheRevivePopUpIsOfferedAsItComesInAndCountsDownWhileThePlayerWaits) {
    GameFixture f;
    f.Boot();
    std::ostringstream out;
    frontend::TextFrontEnd frontEnd(*f.game, out);
    StartAtTheFirstScreen(frontEnd);
    AnswerWhenOffered(frontEnd, "Run for the door");
    AnswerWhenOffered(frontEnd, "Hide in the closet"); // caught after a checkpoint
    for (int i = 0; i < 5 && NumberStarting(frontEnd, "Revive") == 0; ++i) Answer(frontEnd, "");
    ASSERT_GT(NumberStarting(frontEnd, "Revive"), 0) << out.str();
    EXPECT_TRUE(Shows(frontEnd, "Seconds left: 5")) << out.str();
    EXPECT_EQ(NumberOf(frontEnd, "No thanks"), 0) << "offered before its 3 s";

    // Each Enter shows the next second until "No thanks" comes.
    std::vector<int> seen;
    for (int i = 0; i < 10 && NumberOf(frontEnd, "No thanks") == 0; ++i) {
        for (int s = 5; s >= 0; --s) {
            if (Shows(frontEnd, "Seconds left: " + std::to_string(s))) seen.push_back(s);
        }
        Answer(frontEnd, "");
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 4, 3}));
    EXPECT_TRUE(Shows(frontEnd, "Seconds left: 2")) << "\"No thanks\" comes after 3 s";

    // Declining while the countdown runs loses the level.
    Answer(frontEnd, "No thanks");
    for (int i = 0; i < 5 && out.str().find("== Level 1 lost") == std::string::npos; ++i) Answer(frontEnd, "");
    EXPECT_NE(out.str().find("== Level 1 lost"), std::string::npos) << out.str();
}

// The player counts the choices of a level from 1, whichever kind of level it is.
TEST(TextFrontEnd, TheFirstChoiceOfALevelIsChoiceOneInTimelineAndPageLevels) {
    struct Case {
        const char* name;
        story::Story story;
        int lastUnlocked;
        const char* pick; // the level's first choice, a good one
    };
    const Case cases[] = {{"timeline level", story::Story::None, 0, "Run for the door"},
                          {"page-based level", story::Story::ZubStory, 3, "Run away"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        if (c.story != story::Story::None) {
            f.store->SetInt("LastPlayedStory", static_cast<int>(c.story));
            f.store->SetInt("LastUnlocked", c.lastUnlocked);
        }
        f.Boot();
        std::ostringstream out;
        frontend::TextFrontEnd frontEnd(*f.game, out);
        StartAtTheFirstScreen(frontEnd);
        AnswerWhenOffered(frontEnd, c.pick);
        for (int i = 0; i < 5 && out.str().find("   choice ") == std::string::npos; ++i) Answer(frontEnd, "");
        EXPECT_NE(out.str().find("   choice 1: Good\n"), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find("   choice 0"), std::string::npos) << out.str();
    }
}

// Time that only timers wait on passes in one step: scripted play of the same
// seed prints the same game and stores the same progress as stepping every
// frame, in fewer frames.
TEST(TextFrontEnd, SkippingTimeThatOnlyTimersWaitOnPlaysTheSameGameInFewerFrames) {
    struct Run {
        std::string transcript;
        std::vector<std::string> stored;
        std::int64_t frames = 0;
        double seconds = 0;
    };
    auto play = [](bool skips) {
        GameFixture f;
        f.offlineServices = true; // adverts that play to their end, as in a real run
        f.Boot();
        std::ostringstream out;
        frontend::TextFrontEnd frontEnd(*f.game, out);
        frontEnd.SetSkipsTimers(skips);
        std::istringstream none;
        EXPECT_EQ(frontEnd.Play(none, frontend::TextFrontEnd::AutoPlay{3, 2}), 0);
        Run run{out.str(), {}, f.game->GetEngine().Time().frame, engine::TicksToSeconds(f.game->GetEngine().Time().realTime)};
        for (const char* key : {"LastUnlocked", "LastPlayedStory", "Panelo_zub_coin", "Panelo_zub_tips", "TotalLevlStars", "GuideStartScreenShown"})
            run.stored.push_back(std::string(key) + "=" + f.store->GetString(key, "?") + "/" + std::to_string(f.store->GetInt(key, -1)));
        return run;
    };
    const Run stepped = play(false), skipped = play(true);
    EXPECT_NE(stepped.transcript.find("Played 2 level(s)"), std::string::npos) << stepped.transcript;
    EXPECT_EQ(skipped.transcript, stepped.transcript);
    EXPECT_EQ(skipped.stored, stepped.stored);
    EXPECT_DOUBLE_EQ(skipped.seconds, stepped.seconds) << "the game reaches its end at the same time";
    EXPECT_EQ(stepped.frames, std::llround(stepped.seconds * 64)) << "every frame stepped";
    EXPECT_LT(skipped.frames, stepped.frames);
}
