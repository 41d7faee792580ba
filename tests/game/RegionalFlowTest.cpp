// The regional edition's toasts, guide, panels and pause, met the way a player meets them.
#include "GameFixture.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/RefreshNum.h"
#include "monetisation/TipsPanel.h"
#include "progress/ApplicationManager.h"
#include "regional/GuideMask.h"
#include "regional/SettingsPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game_test;

namespace {

bool OnStartScreen(GameFixture& f, const std::string& start = "Start") { return f.TopScreen() == "StartScreen" && f.Button(start).has_value(); }

engine::Vec2 Centre(const engine::ui::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// Clicks at a place of the screen, whatever lies there.
void ClickAt(GameFixture& f, engine::Vec2 point) {
    engine::Engine::CurrentScope use(f.game->GetEngine());
    engine::Input::Click(point);
    f.game->Step();
}

} // namespace

// The buy tab with too few coins and no video brings a toast that rises into the
// upper half of the screen, where the player reads it, and goes again by itself.
TEST(RegionalFlow, TheNotEnoughCoinsToastRisesOnTheScreenAndARepeatedOneShowsInTheSamePlace) {
    GameFixture f;
    f.sdk->SetReady(monetisation::RefreshNum::BUY_TIP_PLACEMENT, false); // coins pay for the tip
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return OnStartScreen(f) && f.Button("Buy tip"); }, 10));
    ASSERT_EQ(f.store->GetInt("Panelo_zub_coin"), 0);
    auto* toast = f.game->GetEngine().FindObjectOfType<monetisation::TipsPanel>();
    ASSERT_TRUE(toast);
    auto* panel = toast->GetNode().GetComponent<engine::ui::RectTransform>();
    ASSERT_TRUE(panel);
    const engine::Vec2 rest = panel->AnchoredPosition();

    f.Click("Buy tip");
    f.Run(1); // risen and faded in
    EXPECT_TRUE(f.ReadsOnScreen("Not enough coins"));
    const engine::Vec2 shown = Centre(toast->tips->GetRectTransform());
    EXPECT_GT(shown.y, 960) << "in the upper half, above the start button";
    EXPECT_NEAR(panel->AnchoredPosition().y - rest.y, monetisation::ToastPanel::PANEL_HEIGHT, 0.5f) << "the panel rose by its height";

    // A second press while it shows starts it afresh: the same words at the same place.
    f.Click("Buy tip");
    f.Run(1);
    EXPECT_TRUE(f.ReadsOnScreen("Not enough coins"));
    const engine::Vec2 again = Centre(toast->tips->GetRectTransform());
    EXPECT_NEAR(again.x, shown.x, 0.5f);
    EXPECT_NEAR(again.y, shown.y, 0.5f);

    f.Run(3);
    EXPECT_FALSE(f.ReadsOnScreen("Not enough coins")) << "gone by itself";
    EXPECT_EQ(panel->AnchoredPosition().x, rest.x);
    EXPECT_EQ(panel->AnchoredPosition().y, rest.y) << "back where it rests";
    EXPECT_EQ(f.store->GetInt("Panelo_zub_tips"), 1) << "nothing bought";
}

// On a first visit the dark layer lies over the whole screen, the coin header
// included: only Start can be pressed, so the buy tab plays no advert.
TEST(RegionalFlow, TheFirstVisitGuideDarkensAndSwallowsTheCoinHeader) {
    GameFixture f;
    f.store->DeleteKey("GuideStartScreenShown"); // a new player
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return OnStartScreen(f); }, 10));
    f.Run(1.5); // the header's bar has scaled in
    auto& engine = f.game->GetEngine();
    auto* mask = engine.FindObjectOfType<regional::GuideMask>();
    auto* header = engine.FindObjectOfType<monetisation::RefreshNum>();
    ASSERT_TRUE(mask);
    ASSERT_TRUE(header);
    auto* buy = header->m_leftTab.Get();
    ASSERT_TRUE(buy);

    EXPECT_FALSE(f.Button("Buy tip")) << "a click on the buy tab reaches the dark layer";
    EXPECT_FALSE(f.Button("Use tip"));
    EXPECT_TRUE(f.Button("Start")) << "the guided button stays pressable";

    // The header is drawn before the dark layer, so it lies under it.
    const auto order = engine::ui::EventSystem::Of(engine).GraphicsInDrawOrder();
    auto at = [&](const engine::Node& node) {
        return std::find_if(order.begin(), order.end(), [&](auto* g) { return &g->GetNode() == &node; }) - order.begin();
    };
    ASSERT_FALSE(mask->GetNode().Children().empty());
    const auto firstCell = at(*mask->GetNode().Children().front());
    ASSERT_LT(firstCell, static_cast<long>(order.size()));
    EXPECT_LT(at(buy->GetNode()), firstCell);

    const int counter = f.store->GetInt("Panelo_zub_buyTipsCount");
    f.sdk->ClearCalls();
    ClickAt(f, Centre(*buy->GetNode().GetComponent<engine::ui::RectTransform>()));
    f.Run(1);
    EXPECT_EQ(f.sdk->CountOf("OpenAd"), 0u) << "no advert behind the guide";
    EXPECT_EQ(f.store->GetInt("Panelo_zub_buyTipsCount"), counter);
    EXPECT_EQ(f.TopScreen(), "StartScreen");

    // Following the guide lifts the layer, and the header answers again.
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Buy tip").has_value(); }, 10));
    EXPECT_FALSE(engine.FindObjectOfType<regional::GuideMask>());
}

// The settings screen leads to the regional panel; its buttons reach the publisher,
// remove the adverts, and (in a test build) open the service panel and the debug dialog.
TEST(RegionalFlow, TheSettingsScreensAboutButtonOpensThePublishersPanel) {
    GameFixture f;
    f.sdk->SetProjectId("regional-test-1"); // a test build: the service button shows
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return OnStartScreen(f) && f.Button("Settings"); }, 10));
    f.Click("Settings");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("About").has_value(); }, 5)) << f.TopScreen();
    f.Click("About");
    f.Run(0.5); // scaled in
    EXPECT_TRUE(f.HasText("About"));
    EXPECT_FALSE(f.Button("About")) << "the panel lies over the settings screen";
    ASSERT_TRUE(f.Button("Version"));

    f.sdk->ClearCalls();
    f.Click("User agreement");
    f.Click("Privacy policy");
    f.Click("Remove ads");
    auto calls = f.sdk->CallTexts();
    std::erase(calls, "OpenAd(banner)"); // the banner comes up on its own time
    EXPECT_EQ(calls, (std::vector<std::string>{"OpenUserAgreement()", "OpenPrivacyPolicy()", "SetNoAds(true)", "CloseAd(banner)"}));

    // Nine quick clicks on the version open the debug dialog.
    f.sdk->ClearCalls();
    for (int i = 0; i < 9; ++i) f.Click("Version");
    f.Run(0.1);
    const platform::RecordedCall dialog{"CallNativeActivity", {"screenDebugDialog"}};
    EXPECT_EQ(f.sdk->CountOf("CallNativeActivity"), 1u);
    EXPECT_EQ(std::count(f.sdk->Calls().begin(), f.sdk->Calls().end(), dialog), 1);

    f.Click("Service");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("10000 coins").has_value(); }, 2));
    f.Click("Close"); // the service panel
    f.Run(0.2);
    EXPECT_FALSE(f.Button("10000 coins"));
    f.Click("Close"); // the regional panel
    f.Run(0.2);
    EXPECT_TRUE(f.Button("About")) << "back on the settings screen";
    EXPECT_EQ(f.TopScreen(), "SettingsScreen");
}

// Where the publisher's pages cannot be shown (the offline build), the player is told
// so, from the settings screen and from the publisher's panel; where they open, nothing is said.
TEST(RegionalFlow, APublishersPageThatCannotOpenIsToldByAToast) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "pages open" : "pages do not open");
        GameFixture f;
        f.sdk->SetPagesOpen(open);
        f.Boot();
        const std::string told = f.game->Texts()->Text(regional::PAGE_NOT_OPENED_TEXT);
        ASSERT_NE(told, regional::PAGE_NOT_OPENED_TEXT) << "the words are in the player's language";
        ASSERT_TRUE(f.RunUntil([&] { return OnStartScreen(f) && f.Button("Settings"); }, 10));
        f.Click("Settings");
        ASSERT_TRUE(f.RunUntil([&] { return f.Button("Privacy policy").has_value(); }, 5)) << f.TopScreen();
        f.Click("Privacy policy");
        EXPECT_EQ(f.RunUntil([&] { return f.ReadsOnScreen(told); }, 1), !open) << "on the settings screen";
        f.Run(2); // the toast goes
        f.Click("About");
        f.Run(0.5);
        f.Click("User agreement");
        EXPECT_EQ(f.RunUntil([&] { return f.ReadsOnScreen(told); }, 1), !open) << "on the publisher's panel";
    }
}

TEST(RegionalFlow, TheAboutPanelSpeaksChinese) {
    GameFixture f;
    f.language = "zh";
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return OnStartScreen(f, "开始") && f.Button("设置"); }, 10));
    f.Click("设置");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("关于").has_value(); }, 5)) << f.TopScreen();
    f.Click("关于");
    f.Run(0.5);
    EXPECT_TRUE(f.HasText("关于"));
    for (const char* caption : {"用户协议", "去除广告", "版本", "关闭"}) EXPECT_TRUE(f.Button(caption)) << caption;
    EXPECT_FALSE(f.Button("服务")) << "the service button is for test builds";
}

// The quit panel keeps the game still while it is open, even when the window
// loses the focus and gets it back; closing it lets the story go on.
TEST(RegionalFlow, TheQuitPanelsPauseOutlastsASwitchToAnotherWindowAndBack) {
    GameFixture f;
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return OnStartScreen(f); }, 10));
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "LevelScreen"; }, 10)) << f.TopScreen();
    auto& engine = f.game->GetEngine();
    const float speed = f.game->Application()->GameSpeed();

    {
        engine::Engine::CurrentScope use(engine);
        engine::Input::PressKey(engine::Key::Escape);
    }
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Stay").has_value(); }, 5));
    const auto paused = engine.Time().gameTime;
    engine.SetFocus(false);
    f.Run(0.5);
    engine.SetFocus(true);
    f.Run(1);
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    EXPECT_EQ(engine.Time().gameTime, paused) << "the story stands still under the panel";

    f.Click("Stay");
    f.Run(0.5);
    EXPECT_EQ(engine.TimeScale(), speed);
    EXPECT_GT(engine.Time().gameTime, paused);

    // Without the panel, the focus alone pauses and resumes as before.
    engine.SetFocus(false);
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    engine.SetFocus(true);
    EXPECT_EQ(engine.TimeScale(), speed);
}

// The dark layer of a first visit lies under what comes over the start screen:
// the quit question asked meanwhile can be answered, and the guide is still there.
TEST(RegionalFlow, TheQuitQuestionAskedDuringTheFirstVisitGuideCanBeAnswered) {
    GameFixture f;
    f.store->DeleteKey("GuideStartScreenShown"); // a new player
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return OnStartScreen(f); }, 10));
    f.Run(1);
    auto& engine = f.game->GetEngine();
    ASSERT_TRUE(engine.FindObjectOfType<regional::GuideMask>());
    {
        engine::Engine::CurrentScope use(engine);
        engine::Input::PressKey(engine::Key::Escape);
    }
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Stay").has_value(); }, 5)) << "the quit panel's buttons answer";
    f.Click("Stay");
    f.Run(0.5);
    EXPECT_FALSE(f.Button("Stay"));
    EXPECT_GT(engine.TimeScale(), 0.0f);
    EXPECT_TRUE(engine.FindObjectOfType<regional::GuideMask>());
    EXPECT_TRUE(f.Button("Start"));
    EXPECT_FALSE(f.Button("Buy tip"));
}
