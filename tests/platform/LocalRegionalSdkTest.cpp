/*
 * Runs a LocalRegionalSdk on the fixture's engine and temporary data directory, with settings
 * parsed from small services documents. Results of adverts, fetched configuration, switches and
 * the exit dialog arrive on later frames, so the tests step quarter-second frames and check both
 * the frame and the value. Statistics are read back from the log file, and quitting is read from
 * the engine.
 */
#include "platform/LocalRegionalSdk.h"

#include "platform/ServicesConfig.h"

#include "ServiceFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::AdResult;
using platform::LocalRegionalSdk;
using platform::RegionalConfig;
using testing::ElementsAre;

namespace {

// Takes the same path through the parser as a real services file; the expectation flags a section
// that does not parse without problems.
RegionalConfig ConfigFrom(const std::string& section) {
    auto config = platform::ServicesConfig::Parse(R"({"regional": )" + section + "}", "services.json");
    EXPECT_TRUE(config.problems.empty());
    return config.regional;
}

} // namespace

class LocalRegionalSdkTest : public ServiceFixture, public testing::Test {};

TEST_F(LocalRegionalSdkTest, OpenedAdvertsAnswerOnLaterFramesWithTheConfiguredResult) {
    struct Case {
        const char* placement;
        int frameOfResult; // 1/4 s frames after the call
        AdResult result;
        bool started;
    };
    // Placements that are not in the file last 0.5 s and succeed, hence two frames. An advert that
    // is not ready answers on the next frame and never reports a start. One of zero seconds starts
    // and ends on that same next frame.
    const Case cases[] = {
        {"level_fail_mfzs", 2, AdResult::Success, true},
        {"gift_mfzs", 1, AdResult::Failure, true},
        {"box_mfzs", 1, AdResult::NotReady, false},
        {"item_mfzs", 1, AdResult::Success, true},
        {"unlisted", 2, AdResult::Success, true},
    };
    LocalRegionalSdk sdk(engine, ConfigFrom(R"({"placements": {
        "gift_mfzs": {"result": "failure", "seconds": 0.25},
        "box_mfzs": {"ready": false},
        "item_mfzs": {"seconds": 0}
    }})"),
                         data.Directory());
    // Adverts run on real time: the quit panel's pause must not hold them.
    engine.SetTimeScale(0);
    for (const auto& c : cases) {
        std::vector<std::string> log;
        // Both callbacks write to one log, so the comparison below also proves that the start
        // comes before the result.
        sdk.OpenAd(
            c.placement, [&](AdResult r, const platform::AdParameters&) { log.push_back(std::string(platform::AdResultName(r))); },
            [&] { log.push_back("start"); });
        // Not even the start may be reported from inside OpenAd, so a caller can finish its own
        // work first.
        EXPECT_TRUE(log.empty()) << c.placement;
        int frames = 0;
        // A log ending in "start" means the advert is still running, so stepping goes on until a
        // result is added.
        while ((log.empty() || log.back() == "start") && frames < 10) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frameOfResult) << c.placement;
        std::vector<std::string> expected;
        if (c.started) expected.push_back("start");
        expected.push_back(std::string(platform::AdResultName(c.result)));
        EXPECT_EQ(log, expected) << c.placement;
        EXPECT_EQ(sdk.AdvertsShowing(), 0u);
    }
    // Opening with no callbacks at all is allowed (banners, plaques).
    sdk.OpenAd("banner", {}, {});
    // The advert is counted even though nobody listens, and it goes after its 0.5 s like the
    // others.
    EXPECT_EQ(sdk.AdvertsShowing(), 1u);
    Frames(2);
    EXPECT_EQ(sdk.AdvertsShowing(), 0u);
}

TEST_F(LocalRegionalSdkTest, WritesStatisticsAsJsonLines) {
    LocalRegionalSdk sdk(engine, {}, data.Directory());
    sdk.SendEvent("app_loading_show", {});
    sdk.SendEvent("ad_video_ready", {{"ad_pos", "gift_mfzs"}});
    sdk.LevelStart("3");
    sdk.LevelFinish("3", "1");
    sdk.LevelFail("4", "0");
    const std::string t = R"({"time":"2026-12-30T02:29:48.125Z",)";
    // Empty attributes are written as an empty object, not left out. Levels and scores are passed
    // as text and so stay quoted in the JSON.
    EXPECT_THAT(Lines(LocalRegionalSdk::FILE_NAME),
                ElementsAre(t + R"("call":"event","name":"app_loading_show","attributes":{}})",
                            t + R"("call":"event","name":"ad_video_ready","attributes":{"ad_pos":"gift_mfzs"}})",
                            t + R"("call":"level_start","level":"3"})", t + R"("call":"level_finish","level":"3","score":"1"})",
                            t + R"("call":"level_fail","level":"4","score":"0"})"));
}

TEST_F(LocalRegionalSdkTest, IdentityValuesAndSwitchesComeFromTheServicesFile) {
    LocalRegionalSdk sdk(engine, ConfigFrom(R"({
        "projectId": "p1", "channel": "vivo", "noAds": true,
        "values": {"Email": "a@b.c", "status": "2"},
        "switches": {"vlogo": "0"}, "switchSeconds": 1.5,
        "placements": {"level_win": {"minLevel": 3}}
    })"),
                         data.Directory());
    EXPECT_EQ(sdk.ProjectId(), "p1");
    EXPECT_EQ(sdk.ChannelName(), "vivo");
    EXPECT_EQ(sdk.ConfigValue("Email"), "a@b.c");
    EXPECT_EQ(sdk.ConfigValue("absent"), "");
    EXPECT_TRUE(sdk.NoAds());
    // The configured value is only the starting point; a later call overrides it.
    sdk.SetNoAds(false);
    EXPECT_FALSE(sdk.NoAds());

    // minLevel is inclusive: with 3, level 2 is refused and level 3 allowed. A placement without
    // the setting is open from level 1 here.
    EXPECT_FALSE(sdk.MayOpenInLevel("level_win", 2));
    EXPECT_TRUE(sdk.MayOpenInLevel("level_win", 3));
    EXPECT_TRUE(sdk.MayOpenInLevel("level_fail", 1));

    // A switch reads as unknown (empty) until it has arrived, on real time.
    engine.SetTimeScale(0);
    // Five frames make 1.25 s, just short of the 1.5 s set in switchSeconds; the sixth reaches it.
    Frames(5);
    EXPECT_EQ(sdk.CustomSwitch("vlogo"), "");
    Frames(1);
    EXPECT_EQ(sdk.CustomSwitch("vlogo"), "0");
    // A switch that is not configured still reads as empty after the others have arrived.
    EXPECT_EQ(sdk.CustomSwitch("other"), "");
}

TEST_F(LocalRegionalSdkTest, GameConfigFetchAnswersAfterItsDelay) {
    for (bool succeeds : {true, false}) {
        // The failing case sets no delay, so it relies on the default one, which must also end on
        // the second frame.
        LocalRegionalSdk sdk(engine, ConfigFrom(succeeds ? R"({"gameConfigSeconds": 0.5})" : R"({"gameConfigSucceeds": false})"),
                             data.Directory());
        std::vector<bool> answers;
        sdk.FetchGameConfig([&](bool ok) { answers.push_back(ok); });
        Frames(1);
        EXPECT_TRUE(answers.empty());
        Frames(1);
        // Comparing the whole list proves that the answer came exactly once.
        EXPECT_EQ(answers, std::vector<bool>{succeeds});
    }
}

TEST_F(LocalRegionalSdkTest, NativeAdvertsShowInTheirRectangleUntilClosed) {
    LocalRegionalSdk sdk(engine, ConfigFrom(R"({"placements": {"mini_video": {"ready": false}}})"), data.Directory());
    // The call gives 716, 716 ahead of 182, 1184, while ScreenRect holds the two pairs the other
    // way round.
    sdk.OpenNativeAd("load_msg", 716, 716, 182, 1184, 1080, 1920);
    sdk.OpenNativeAdInRectWhenReady({10, 20, 300, 200}, "mini_video");
    // mini_video is configured as not ready, so the second request adds nothing.
    EXPECT_EQ(sdk.NativeAdverts().size(), 1u);
    EXPECT_EQ(sdk.NativeAdverts().at("load_msg"), (platform::ScreenRect{182, 1184, 716, 716}));
    sdk.CloseAd("load_msg");
    // Closing a placement that was never opened is allowed and changes nothing.
    sdk.CloseAd("never_opened");
    EXPECT_TRUE(sdk.NativeAdverts().empty());
}

TEST_F(LocalRegionalSdkTest, ExitingQuitsTheEngine) {
    LocalRegionalSdk plain(engine, {}, data.Directory());
    EXPECT_FALSE(plain.HasExitDialog());
    plain.ShowExitDialog();
    // Quitting from the dialog takes effect on a frame, so one has to pass before its absence
    // means anything.
    Frames(1);
    EXPECT_FALSE(engine.QuitRequested());

    LocalRegionalSdk withDialog(engine, ConfigFrom(R"({"exitDialog": true})"), data.Directory());
    EXPECT_TRUE(withDialog.HasExitDialog());
    withDialog.ShowExitDialog();
    EXPECT_FALSE(engine.QuitRequested());
    // The quit is requested during this frame, not inside ShowExitDialog.
    Frames(1);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(LocalRegionalSdkTest, ExitGameQuitsAtOnce) {
    LocalRegionalSdk sdk(engine, {}, data.Directory());
    sdk.ExitGame();
    // Unlike the dialog, ExitGame needs no frame to pass.
    EXPECT_TRUE(engine.QuitRequested());
}
