/*
 * Plays through the quit panel, the settings panel and its GM panel by pressing real buttons and
 * the back key, then compares the calls recorded by the SDK double. The order of use is to build
 * the panels, run a frame of zero length so they start, clear the recorded calls and then act,
 * which leaves just the calls of the action under test. The advert coordinator links the panels:
 * opening one swaps adverts, closing it swaps them back. Game time may be stopped while a panel is
 * open, and the wall clock is moved by hand.
 */
#include "tests/monetisation/RegionalFixture.h"

#include "engine/ui/Label.h"
#include "monetisation/MonetisationBuilders.h"
#include "regional/GMPanel.h"
#include "regional/QuitScreen.h"
#include "regional/RegionalBuilders.h"
#include "regional/SettingsPanel.h"
#include "regional/TouchLong.h"

#include <chrono>

using namespace regional;
using monetisation::OriginAdsRect;

namespace {

struct RegionalPanelsTest : RegionalFixture {
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    OriginAdsRect* ads = nullptr;
    QuitScreen* quit = nullptr;

    // Replaces the wall clock so that the gaps between clicks are set by the test and not by how
    // fast it runs.
    RegionalPanelsTest() { engine.SetWallClock(clock); }

    // The coordinator reaches the quit panel through this reference, so it is set before the first
    // frame and before a back key is pressed.
    void BuildCoordinatorAndQuitPanel() {
        ads = &monetisation::BuildAdCoordinator(*canvas);
        quit = &BuildQuitPanel(*canvas);
        ads->quitScreen = engine::Ref<monetisation::IQuitPanel>(quit);
        engine.Step(0);
    }
    void Back() {
        engine::Input::PressKey(engine::Key::Escape);
        engine.Step(0.25);
    }
    // The path is relative to the given root, with child names parted by slashes, as in
    // "Box/Stay".
    engine::ui::Button& ButtonOf(engine::Node& root, const std::string& path) {
        auto* node = root.Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetComponent<engine::ui::Button>();
    }
};

} // namespace

TEST_F(RegionalPanelsTest, TheBackKeyPausesTheGameInTheQuitPanelAndStayingRestoresTheTimeScaleAndTheMiniVideo) {
    BuildCoordinatorAndQuitPanel();
    // A scale other than 1 shows that closing restores the earlier value instead of resetting to
    // normal speed.
    engine.SetTimeScale(0.5f);
    ads->PushVisible(true);
    sdk->ClearCalls();

    Back();
    EXPECT_TRUE(quit->isShow);
    EXPECT_TRUE(quit->GetNode().ActiveSelf());
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    EXPECT_EQ(sdk->CountOf("OpenNativeAd"), 1u);
    EXPECT_EQ(Calls("CloseAd"), (std::vector<std::string>{"CloseAd(mini_video)"}));
    EXPECT_EQ(Calls("OpenAd"), (std::vector<std::string>{"OpenAd(exit_game)"}));

    // A second back key while the panel is open changes nothing, and the paused clock stays still.
    const auto gameTime = engine.Time().gameTime;
    Back();
    // The calls were not cleared since the first back key, so a count of one means that the second
    // key opened no further advert.
    EXPECT_EQ(sdk->CountOf("OpenAd"), 1u);
    // Back steps a quarter of a second, which at time scale 0 adds nothing to the game time.
    EXPECT_EQ(engine.Time().gameTime, gameTime);

    sdk->ClearCalls();
    Click(ButtonOf(quit->GetNode(), "Box/Stay"));
    EXPECT_FALSE(quit->isShow);
    EXPECT_FALSE(quit->GetNode().ActiveSelf());
    EXPECT_EQ(engine.TimeScale(), 0.5f);
    EXPECT_EQ(Calls("CloseAd"), (std::vector<std::string>{"CloseAd(load_msg)"}));
    // The mini video was up when the panel opened, so it is asked for again here; the next test
    // has it down and expects no such call.
    EXPECT_EQ(sdk->CountOf("OpenNativeAdInRectWhenReady"), 1u);
    EXPECT_FALSE(ads->isLoadMsgOpened());
}

TEST_F(RegionalPanelsTest, TheQuitPanelLeavesADownMiniVideoDownAndItsQuitButtonExits) {
    BuildCoordinatorAndQuitPanel();
    Back();
    sdk->ClearCalls();
    Click(ButtonOf(quit->GetNode(), "Box/Close"));
    EXPECT_EQ(sdk->CountOf("OpenNativeAdInRectWhenReady"), 0u);
    EXPECT_EQ(engine.TimeScale(), 1.0f);

    // Opens the panel a second time, which also shows that closing it leaves it ready for another
    // back key.
    Back();
    Click(ButtonOf(quit->GetNode(), "Box/Quit"));
    EXPECT_EQ(sdk->CountOf("ExitGame"), 1u);
    EXPECT_FALSE(quit->isShow);
}

TEST_F(RegionalPanelsTest, TheSettingsPanelShowsThePublishersLinksByChannel) {
    struct Case {
        std::string channel;
        bool testMode, links, mail;
    };
    sdk->SetConfigValue("Email", "help@example.com");
    for (const auto& c : {Case{"oppo", false, true, false}, Case{"vivo", true, false, true}, Case{"other", false, false, false}}) {
        SCOPED_TRACE(c.channel);
        sdk->SetChannelName(c.channel);
        // Channel and test mode are set before the panel is built, so that it finds them when it
        // starts.
        regional->adsName.isTest = c.testMode;
        auto& settings = BuildSettingsPanel(*canvas);
        engine.Step(0);
        EXPECT_EQ(regional->settingsPanel.Instance(), &settings);
        EXPECT_EQ(settings.QQ->ActiveSelf(), c.links);
        EXPECT_EQ(settings.MoreGame->ActiveSelf(), c.links);
        EXPECT_EQ(settings.Mail->GetNode().ActiveSelf(), c.mail);
        // The text is filled in on all three channels, even where the label's node is inactive.
        EXPECT_EQ(settings.Mail->Text(), "反馈邮箱：help@example.com");
        EXPECT_EQ(settings.GM->ActiveSelf(), c.testMode);
        // Frees the slot for the next pass. With this panel still in place, the next one would
        // count as a second panel and destroy itself.
        engine.DestroyImmediate(settings.GetNode());
        EXPECT_EQ(regional->settingsPanel.Instance(), nullptr) << "a panel gone leaves the slot free";
    }
}

TEST_F(RegionalPanelsTest, ASecondSettingsPanelOfTheSameGameDestroysItselfWhileAnotherGameKeepsItsOwn) {
    auto& first = BuildSettingsPanel(*canvas);
    auto& second = BuildSettingsPanel(*canvas);
    // The plain reference dangles once the panel has destroyed itself in the coming frame; the Ref
    // can still be asked and turns false.
    engine::Ref<SettingsPanel> secondRef(&second);
    engine.Step(0);
    EXPECT_EQ(regional->settingsPanel.Instance(), &first);
    EXPECT_FALSE(secondRef) << "the later panel is gone";

    // Another game's edition is untouched by this one's panel, and takes its own.
    struct OtherGame : RegionalFixture {
        // TestBody is pure virtual in the test base class, so a fixture used as an ordinary object
        // has to supply one.
        void TestBody() override {}
    } other;
    EXPECT_EQ(other.regional->settingsPanel.Instance(), nullptr);
    SettingsPanel* own = nullptr;
    {
        // Makes the other engine the current one while its panel is built and started, so the
        // panel registers with that game.
        engine::Engine::CurrentScope use(other.engine);
        own = &BuildSettingsPanel(*other.canvas);
        other.engine.Step(0);
    }
    EXPECT_EQ(other.regional->settingsPanel.Instance(), own);
    EXPECT_EQ(regional->settingsPanel.Instance(), &first);
    engine.MakeCurrent(); // the other game goes first; this one stays the game in use
}

TEST_F(RegionalPanelsTest, TheSettingsPanelScalesInOnTheRealClockWithTheAdvertBelowAndItsButtonsReachThePublisher) {
    BuildCoordinatorAndQuitPanel();
    // Both settings are needed for the clicks below: the GM button is active just in test mode,
    // and MoreGame on this channel.
    regional->adsName.isTest = true;
    sdk->SetChannelName("oppo");
    auto& settings = BuildSettingsPanel(*canvas);
    auto& gm = *settings.GetNode().Find("GMPanel")->GetComponent<GMPanel>();
    engine.Step(0);
    auto& root = *settings.bg->Parent();
    EXPECT_FALSE(root.ActiveSelf());

    // With game time stopped, the scale can reach 1 just by running on real time.
    engine.SetTimeScale(0);
    sdk->ClearCalls();
    settings.Show();
    // The second call finds the panel open and must not ask for another advert.
    settings.Show();
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(sdk->CountOf("OpenNativeAd"), 1u);
    StepSeconds(0.5);
    EXPECT_EQ(settings.panel->GetNode().transform.localScale.x, 1.0f);

    auto& panel = settings.panel->GetNode();
    sdk->ClearCalls();
    Click(ButtonOf(panel, "MoreGame"));
    Click(ButtonOf(panel, "UserAgreement"));
    Click(ButtonOf(panel, "Privacy"));
    Click(ButtonOf(panel, "RemoveAds"));
    EXPECT_EQ(sdk->CallTexts(), (std::vector<std::string>{"OpenMoreGames()", "OpenUserAgreement()", "OpenPrivacyPolicy()",
                                                          "SetNoAds(true)", "CloseAd(banner)"}));

    Click(ButtonOf(panel, "GM"));
    EXPECT_TRUE(gm.panel->ActiveSelf());
    // Undoes the removal made by the settings button and brings the mini video up, so that the GM
    // panel's own button has something to remove. Clearing comes last, to drop what this
    // preparation recorded.
    sdk->SetNoAds(false);
    ads->PushVisible(true);
    sdk->ClearCalls();
    Click(ButtonOf(*gm.panel, "Box/RemoveAds"));
    EXPECT_EQ(sdk->CallTexts(), (std::vector<std::string>{"NoAds()", "CloseAd(mini_video)", "SetNoAds(true)"}));
    Click(ButtonOf(*gm.panel, "Box/Close"));
    EXPECT_FALSE(gm.panel->ActiveSelf());

    sdk->ClearCalls();
    Click(ButtonOf(panel, "Close"));
    EXPECT_FALSE(settings.isShow);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(Calls("CloseAd"), (std::vector<std::string>{"CloseAd(load_msg)"}));
}

TEST_F(RegionalPanelsTest, TheNinthQuickClickOpensTheDebugDialogAndASlowClickRestartsTheCount) {
    auto& settings = BuildSettingsPanel(*canvas);
    engine.Step(0);
    settings.Show();
    StepSeconds(0.5);
    auto& version = ButtonOf(settings.panel->GetNode(), "Version");
    // Moves the wall clock before the click, so the argument is the gap since the previous one.
    // The frame step is the same for quick and slow clicks, so game time could not tell them
    // apart.
    auto clickAfter = [&](double seconds) {
        clock->Advance(std::chrono::duration<double>(seconds));
        Click(version);
        engine.Step(0.25); // the dialog opens in the frame after the click
    };

    for (int i = 0; i < 8; ++i) clickAfter(0.5);
    EXPECT_EQ(sdk->CountOf("CallNativeActivity"), 0u);
    clickAfter(1.5); // too slow: the series starts again
    // The slow click counts as the first of the new series, so these seven make eight, one short
    // of the dialog. A gap of exactly one second is still quick enough.
    for (int i = 0; i < 7; ++i) clickAfter(1.0);
    EXPECT_EQ(sdk->CountOf("CallNativeActivity"), 0u);
    clickAfter(1.0);
    EXPECT_EQ(Calls("CallNativeActivity"), (std::vector<std::string>{"CallNativeActivity(screenDebugDialog)"}));
    auto* gesture = version.GetNode().GetComponent<TouchLong>();
    // Firing clears the count, so a further dialog needs a full series again.
    EXPECT_EQ(gesture->click, 0);
    EXPECT_FALSE(gesture->isShowDebug);
}
