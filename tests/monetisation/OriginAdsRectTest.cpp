/*
 * Checks the coordinator that decides when regional adverts open, close and report. Make builds it
 * on the fixture's canvas and runs one frame, after which tests call it directly, raise level
 * events or press keys and compare the recorded SDK calls as text. The coordinator remembers which
 * adverts are open, so the order of showing and hiding matters. It shares its instance, its
 * settings and the test mode through RegionalEdition, where the icons find its advert switch.
 * Start-up, the banner and the switch polling run on timers that the tests advance by hand.
 */
#include "RegionalFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "monetisation/AdsIconEnable.h"
#include "monetisation/MonetisationBuilders.h"
#include "tests/support/LogCapture.h"

#include <memory>
#include <sstream>
#include <string>

using namespace monetisation;

namespace {

// A quit panel that only counts how often the back key opened it.
struct CountingQuitPanel : engine::Component, IQuitPanel {
    int opened = 0;
    void OpenPanel() override { ++opened; }
};

struct OriginAdsRectTest : RegionalFixture {
    // The frame of zero length completes start-up without advancing the timers. Whatever start-up
    // reads from the SDK must be set before this call, and tests that compare exact calls clear
    // the record after it.
    OriginAdsRect& Make() {
        auto& ads = BuildAdCoordinator(*canvas);
        engine.Step(0);
        return ads;
    }
};

} // namespace

TEST_F(OriginAdsRectTest, TheOpenMessageAdvertIsSizedFromTheScreensAspect) {
    struct Case {
        float width, height, rate;
        std::string opened; // empty: nothing opens
    };
    // The last four numbers of a call are x, y and the screen size. The advert is a square,
    // centred across, with 20 pixels left over in height: for 716 on 1080 by 1920, x is (1080 -
    // 716) / 2 = 182 and y is 1920 - 716 - 20 = 1184. On that screen the size fits 1080 × 0.7 - 40
    // = 716, and 1080 × 0.2 - 40 = 176. The last two rows mark the limit: 0.2 opens, 0.19 does
    // not.
    const Case cases[] = {
        {1080, 1920, 0.7f, "OpenNativeAd(load_msg, 716, 716, 182, 1184, 1080, 1920)"},
        {1080, 2340, 0.7f, "OpenNativeAd(load_msg, 1040, 1040, 20, 1280, 1080, 2340)"},
        {1536, 2048, 0.7f, "OpenNativeAd(load_msg, 766, 766, 385, 1262, 1536, 2048)"},
        {1080, 1920, 0.19f, ""},
        {1080, 1920, 0.2f, "OpenNativeAd(load_msg, 176, 176, 452, 1724, 1080, 1920)"},
    };
    auto& ads = Make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        engine::Input::SetScreenSize({c.width, c.height});
        sdk->ClearCalls();
        // The given name has no effect on what opens; the expected calls all name load_msg.
        ads.ShowAds_Portrait("whatever", c.rate);
        EXPECT_EQ(Calls("OpenNativeAd"), c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
        EXPECT_EQ(ads.isLoadMsgOpened(), !c.opened.empty());
        // Each row has to close its advert, since an open one would make the next row's call do
        // nothing.
        ads.HideAds("load_msg");
        EXPECT_FALSE(ads.isLoadMsgOpened());
    }
}

TEST_F(OriginAdsRectTest, TheOpenMessageAdvertOpensOnceUntilHiddenAndNeverWithoutAdverts) {
    auto& ads = Make();
    sdk->ClearCalls();
    ads.ShowAds_Portrait("load_msg", 0.7f);
    // Ignored because the advert is already open; after HideAds the same call opens it again.
    ads.ShowAds_Portrait("load_msg", 0.7f);
    EXPECT_EQ(sdk->CountOf("OpenNativeAd"), 1u);
    ads.HideAds("load_msg");
    EXPECT_EQ(Calls("CloseAd"), (std::vector<std::string>{"CloseAd(load_msg)"}));
    ads.ShowAds_Portrait("load_msg", 0.7f);
    EXPECT_EQ(sdk->CountOf("OpenNativeAd"), 2u);

    ads.HideAds("load_msg");
    // From here both kinds of advert must stay shut. The advert was hidden first, so the missing
    // call cannot be put down to one that is still open.
    sdk->SetNoAds(true);
    sdk->ClearCalls();
    ads.ShowAds_Portrait("load_msg", 0.7f);
    ads.PushVisible(true);
    EXPECT_EQ(sdk->CountOf("OpenNativeAd"), 0u);
    EXPECT_EQ(sdk->CountOf("OpenNativeAdInRectWhenReady"), 0u);
}

TEST_F(OriginAdsRectTest, TheMiniVideoActsOnlyOnAChange) {
    auto& ads = Make();
    sdk->ClearCalls();
    // Five calls but three changes: open, close, open. The repeated values in between reach the
    // SDK not at all.
    ads.PushVisible(true);
    ads.PushVisible(true);
    ads.PushVisible(false);
    ads.PushVisible(false);
    ads.PushVisible(true);
    // The rectangle is the mini video's place in the start screen, in screen pixels.
    EXPECT_EQ(Calls("OpenNativeAdInRectWhenReady").size(), 2u);
    EXPECT_EQ(Calls("OpenNativeAdInRectWhenReady").front(), "OpenNativeAdInRectWhenReady(mini_video, 40, 360, 300, 400)");
    EXPECT_EQ(Calls("CloseAd"), (std::vector<std::string>{"CloseAd(mini_video)"}));
    EXPECT_TRUE(ads.isPushItemOpen);
}

TEST_F(OriginAdsRectTest, PlaqueAdvertsOpenOnlyWhereThePublisherAllowsThemForTheLevelNumber) {
    auto& ads = Make();
    // The index 2 is passed to the publisher as level number 3. Permission is asked on each
    // attempt, and a refusal ends it before OpenAd.
    levelState->level = {story::Story::GirlStory, 2};
    sdk->SetMayOpen("level_win", false);
    sdk->ClearCalls();
    ads.OpenPlaqueAds("level_win");
    EXPECT_EQ(sdk->CallTexts(), (std::vector<std::string>{"MayOpenInLevel(level_win, 3)"}));

    sdk->SetMayOpen("level_win", true);
    sdk->ClearCalls();
    ads.OpenPlaqueAds("level_win");
    EXPECT_EQ(sdk->CallTexts(), (std::vector<std::string>{"MayOpenInLevel(level_win, 3)", "OpenAd(level_win)"}));
    EXPECT_EQ(sdk->CompletePendingAds(), 1u); // the empty result handler is safe to call
}

TEST_F(OriginAdsRectTest, StartUpSendsTheFirstScreensSetsTheTestModeAndOpensTheBannerTwoRealSecondsLater) {
    // Set before Make because start-up derives the test mode from the project id.
    sdk->SetProjectId("regional-test-2");
    auto& ads = Make();
    EXPECT_EQ(regional->originAdsRect.Instance(), &ads);
    EXPECT_EQ(Calls("SendEvent"), (std::vector<std::string>{"SendEvent(app_loading_show)", "SendEvent(app_home_show)"}));
    EXPECT_EQ(Calls("AllowDesktopAds"), (std::vector<std::string>{"AllowDesktopAds(true)"}));
    EXPECT_TRUE(regional->adsName.isTest);

    // The banner waits on the real clock, so a paused game does not hold it back.
    engine.SetTimeScale(0);
    // One quarter short of two seconds; the next step reaches 2.0 and opens the banner.
    StepSeconds(1.75);
    EXPECT_EQ(sdk->CountOf("OpenAd"), 0u);
    engine.Step(0.25);
    EXPECT_EQ(Calls("OpenAd"), (std::vector<std::string>{"OpenAd(banner)"}));

    // A second coordinator removes itself and leaves the first in charge.
    auto& second = BuildAdCoordinator(*canvas);
    // Taken before the step, because the second component destroys itself during it and the plain
    // reference must not be used afterwards. The Ref turns empty instead.
    engine::Ref<OriginAdsRect> secondRef(&second);
    engine.Step(0);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(regional->originAdsRect.Instance(), &ads);
}

TEST_F(OriginAdsRectTest, TestModeFollowsTheProjectAndTheNoAdvertFlag) {
    struct Case {
        std::string project;
        bool noAds, testMode;
        bool loggingAskedFor = false; // the game's diagnostic lines were switched on before (--log)
    };
    // Test mode follows from a test project id or from the no-advert flag, and an empty id does
    // not count as a test project. The last two rows repeat earlier ones with logging already on,
    // to show that start-up does not switch it off.
    for (const auto& c : {Case{"regional-test-1", false, true}, Case{"shop-build", false, false}, Case{"shop-build", true, true}, Case{"", false, false},
                          Case{"shop-build", false, false, true}, Case{"regional-test-1", false, true, true}}) {
        SCOPED_TRACE(c.project + (c.loggingAskedFor ? " with logging asked for" : ""));
        // The logging flag is shared by the whole process and may have been raised by the row
        // before, so each row sets it afresh.
        engine::Log::SetGameLoggingEnabled(c.loggingAskedFor);
        sdk->SetProjectId(c.project);
        sdk->SetNoAds(c.noAds);
        // Opened before the coordinator is built, because the line it has to catch is written
        // during building. No step is run in this loop.
        const LogCapture log("%l|%v"); // each line's severity first
        auto& ads = BuildAdCoordinator(*canvas);
        EXPECT_EQ(regional->originAdsRect.Instance(), &ads);
        EXPECT_EQ(regional->adsName.isTest, c.testMode);
        // The test mode turns the lines on and never off.
        const bool logging = c.testMode || c.loggingAskedFor;
        EXPECT_EQ(engine::Log::GameLoggingEnabled(), logging);
        // Start-up writes the test mode as an error line; with the log off, nothing is written at all.
        EXPECT_EQ(log.Text(), logging ? std::string("error| AdsName.isTest  === ") + (c.testMode ? "True" : "False") + "\n" : "");
        // The next coordinator is the first of its run once this one is gone.
        engine.DestroyImmediate(ads.GetNode());
    }
}

TEST_F(OriginAdsRectTest, TheIconSwitchIsPolledSixTimesAndAppliedToTheIconsAtTheFirstAnswer) {
    auto& ads = Make();
    auto& icon = ads.GetNode().CreateChild("Icon");
    icon.AddComponent<AdsIconEnable>();
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_EQ(sdk->CountOf("CustomSwitch"), 1u);
    // One read was made at start-up and further ones follow every 1.5 seconds, so three seconds
    // bring the total to 1 + 2 = 3.
    StepSeconds(3.0); // reads at 1.5 and 3
    EXPECT_EQ(sdk->CountOf("CustomSwitch"), 3u);
    sdk->SetCustomSwitch("vlogo", "0");
    // The fourth read, at 4.5 seconds, finds the answer. It is applied to the icons in the same
    // pass and ends the polling, so ten more seconds add no reads.
    StepSeconds(1.5);
    EXPECT_EQ(sdk->CountOf("CustomSwitch"), 4u);
    EXPECT_TRUE(ads.isGetCustomerSwitch);
    EXPECT_FALSE(ads.IsAudioShowAds);
    EXPECT_FALSE(icon.ActiveSelf());
    StepSeconds(10);
    EXPECT_EQ(sdk->CountOf("CustomSwitch"), 4u);
}

TEST_F(OriginAdsRectTest, TheArrivingSwitchReachesTheIconsOfEveryLoadedSceneShownOrHidden) {
    engine.Scenes().AddToBuild("Level", {});
    auto load = engine.Scenes().LoadSceneAsync(0);
    engine.Step(0);
    ASSERT_TRUE(load->GetScene());
    auto& ads = Make();
    // Icons on buttons elsewhere: beside the coordinator, under a hidden screen, in a level scene.
    auto& header = canvas->CreateChild("Header").CreateChild("Icon");
    auto& screen = canvas->CreateChild("Screen");
    screen.SetActive(false);
    auto& underScreen = screen.CreateChild("Icon");
    auto& inLevel = load->GetScene()->CreateNode("Button").CreateChild("Icon");
    for (auto* node : {&header, &underScreen, &inLevel}) node->AddComponent<AdsIconEnable>();
    // All three start visible, so being hidden later has to come from the arriving switch.
    for (auto* node : {&header, &underScreen, &inLevel}) EXPECT_TRUE(node->ActiveSelf());

    sdk->SetCustomSwitch("vlogo", "0");
    // One polling interval: the read at start-up came before the value was set, and the next one
    // finds it.
    StepSeconds(1.5);
    ASSERT_TRUE(ads.isGetCustomerSwitch);
    for (auto* node : {&header, &underScreen, &inLevel}) EXPECT_FALSE(node->ActiveSelf()) << node->Parent()->Name();
    // The hidden screen's icon stays hidden when the screen shows.
    screen.SetActive(true);
    EXPECT_FALSE(underScreen.ActiveInHierarchy());
}

TEST_F(OriginAdsRectTest, AdvertIconsFollowTheSwitchWhenEnabledOrRefreshed) {
    auto& ads = Make();
    ads.IsAudioShowAds = false;
    auto& iconNode = canvas->CreateChild("icon");
    auto& icon = iconNode.AddComponent<AdsIconEnable>();
    // The icon reads the switch as it is added and hides its own node straight away.
    EXPECT_FALSE(iconNode.ActiveSelf());
    ads.IsAudioShowAds = true;
    EXPECT_FALSE(iconNode.ActiveSelf()); // keeps what it read until refreshed
    icon.RefreshIcon();
    EXPECT_TRUE(iconNode.ActiveSelf());
}

TEST_F(OriginAdsRectTest, ASwitchThatNeverArrivesLeavesTheIconsShown) {
    auto& ads = Make();
    // Six reads at 1.5-second intervals end at 7.5 seconds, so twenty leave ample time for a
    // seventh that must not come. Without an answer the icons keep their default of being shown.
    StepSeconds(20);
    EXPECT_EQ(sdk->CountOf("CustomSwitch"), 6u);
    EXPECT_FALSE(ads.isGetCustomerSwitch);
    EXPECT_TRUE(ads.IsAudioShowAds);
}

TEST_F(OriginAdsRectTest, LevelEventsReachThePublishersStatistics) {
    Make();
    levelState->level = {story::Story::ZubStory, 4};
    sdk->ClearCalls();
    levelState->started.Raise();
    // The result is read when the event is raised, so it has to be set before ended. With none
    // set, the event passes without a call.
    levelState->ended.Raise(); // no result yet: nothing to report
    levelState->result = story::Result::MakeFailed();
    levelState->ended.Raise();
    levelState->result = story::Result::MakeCompleted();
    levelState->ended.Raise();
    // Index 4 is reported as level 5. The second number is 0 for the failure and 1 for the
    // completion.
    EXPECT_EQ(sdk->CallTexts(), (std::vector<std::string>{"LevelStart(5)", "LevelFail(5, 0)", "LevelFinish(5, 1)"}));
}

TEST_F(OriginAdsRectTest, TheBackKeyOpensThePublishersExitDialogOrElseTheQuitPanel) {
    auto& ads = Make();
    auto& quit = canvas->CreateChild("Quit").AddComponent<CountingQuitPanel>();
    ads.quitScreen = engine::Ref<IQuitPanel>(&quit);

    engine::Input::PressKey(engine::Key::Escape);
    engine.Step(0.25);
    // A second frame without a new press must not open the panel again.
    engine.Step(0.25); // the key counts in its own frame only
    EXPECT_EQ(quit.opened, 1);

    // The publisher's dialog takes precedence: with one available the same key leaves the quit
    // panel's count at 1.
    sdk->SetHasExitDialog(true);
    engine::Input::PressKey(engine::Key::Escape);
    engine.Step(0.25);
    EXPECT_EQ(quit.opened, 1);
    EXPECT_EQ(sdk->CountOf("ShowExitDialog"), 1u);
}

TEST_F(OriginAdsRectTest, RemoteGameParametersAreTakenInOrderUntilOneDoesNotParse) {
    auto& ads = Make();
    // A reference to the live settings, so later reads see what a fetch has changed. The numbers
    // below are copies of the starting values to compare against.
    const AdsName& settings = regional->adsName;
    const int interval = settings.MoneyInterval, vip = settings.VipTime;
    const float price = settings.PriceNum;
    sdk->SetConfigValue("status", "2");
    sdk->SetConfigValue("jg", "25");
    sdk->SetConfigValue("js", "90");
    // Stops the pass: jg and js before it have been applied and stay so, while jgxs after it is
    // skipped even though 2.5 is a proper number.
    sdk->SetConfigValue("th", "12x");
    sdk->SetConfigValue("jgxs", "2.5");
    ads.GetGameParamInfo();
    EXPECT_EQ(settings.MoneyInterval, interval) << "applied before the configuration arrived";
    // Values are taken over when the fetch completes, not when it is asked for.
    sdk->CompleteGameConfigFetch(true);
    EXPECT_EQ(settings.MoneyInterval, 25);
    EXPECT_EQ(settings.CustomerSpeedTime, 90);
    EXPECT_EQ(settings.VipTime, vip);
    EXPECT_EQ(settings.PriceNum, price);

    sdk->SetConfigValue("th", "30");
    sdk->SetConfigValue("sjxs", "1.25");
    // Everything now parses, but the status alone keeps the whole set from being applied.
    sdk->SetConfigValue("status", "1");
    ads.GetGameParamInfo();
    sdk->CompleteGameConfigFetch(true);
    EXPECT_EQ(settings.VipTime, vip) << "only status 2 carries parameters";
    sdk->SetConfigValue("status", "2");
    ads.GetGameParamInfo();
    sdk->CompleteGameConfigFetch(true);
    EXPECT_EQ(settings.VipTime, 30);
    // The 2.5 has been in the configuration since the first pass and gets through now that th
    // before it parses.
    EXPECT_EQ(settings.PriceNum, 2.5f);
    EXPECT_EQ(settings.UpgradePriceNum, 1.25f);
}
