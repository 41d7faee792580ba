/*
 * Checks the recording doubles that other tests can use in place of the real services. They keep
 * each shown advert pending until the test completes it, with an outcome scripted beforehand or
 * passed to the completing call. They also store the calls made on them with their arguments as
 * text. No engine or frames are involved: answers come from inside the Complete calls.
 */
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RecordingRegionalSdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::AdResult;
using platform::RecordedCall;
using platform::RecordingRegionalSdk;
using testing::ElementsAre;

namespace {

// The returned callback refers to the caller's log, so that log must still exist when the advert
// is completed.
auto Recorder(std::vector<std::string>& log) {
    return [&log](AdResult r, const platform::AdParameters&) { log.push_back(std::string(platform::AdResultName(r))); };
}

} // namespace

TEST(RecordingRegionalSdk, HoldsOpenedAdvertsUntilTheTestEndsThem) {
    RecordingRegionalSdk sdk;
    sdk.SetResult("level_win_mfzs", AdResult::Failure);
    std::vector<std::string> log;
    sdk.OpenAd("level_win_mfzs", Recorder(log), [&] { log.push_back("start"); });
    sdk.OpenAd("item_mfzs", Recorder(log), {});
    // Opens another advert while the pending ones are being completed, which must neither disturb
    // that pass nor extend it.
    sdk.OpenAd("box_mfzs", [&](AdResult r, const platform::AdParameters& p) {
        Recorder(log)(r, p);
        sdk.OpenAd("gift_mfzs", Recorder(log), {});
    }, {});
    // Readiness is read when the advert ends, so it may be scripted after the call.
    sdk.SetReady("item_mfzs", false);
    EXPECT_TRUE(log.empty());

    // Three were pending: the first reports its start and the scripted failure, the second is no
    // longer ready, and the third succeeds by default.
    EXPECT_EQ(sdk.CompletePendingAds(), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "failure", "not_ready", "success"}));
    // The advert opened from a result callback waits for the next completion.
    EXPECT_EQ(sdk.PendingAdCount(), 1u);

    sdk.OpenAd("gift_mfzs", Recorder(log), {});
    // Two gift_mfzs adverts are pending now, one from the callback and one from the line above.
    // Each call ends just one of them, so the third finds none and returns false.
    EXPECT_TRUE(sdk.CompleteAd("gift_mfzs", AdResult::NotReady));
    EXPECT_TRUE(sdk.CompleteAd("gift_mfzs", AdResult::Success));
    EXPECT_FALSE(sdk.CompleteAd("gift_mfzs", AdResult::Success));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "failure", "not_ready", "success", "not_ready", "success"}));

    // Opening from inside a callback is recorded like any other call, at the point where it
    // happened.
    EXPECT_THAT(sdk.CallsNamed("OpenAd"), ElementsAre(RecordedCall{"OpenAd", {"level_win_mfzs"}}, RecordedCall{"OpenAd", {"item_mfzs"}},
                                                      RecordedCall{"OpenAd", {"box_mfzs"}}, RecordedCall{"OpenAd", {"gift_mfzs"}},
                                                      RecordedCall{"OpenAd", {"gift_mfzs"}}));
}

TEST(RecordingRegionalSdk, RecordsArgumentsAsText) {
    RecordingRegionalSdk sdk;
    sdk.SetMayOpen("level_fail", false);
    sdk.SendEvent("ad_video_ready", {{"ad_pos", "gift_mfzs"}});
    EXPECT_FALSE(sdk.MayOpenInLevel("level_fail", 3));
    sdk.OpenNativeAdInRect({1, 2, 3, 4}, "mini_video");
    sdk.SetNoAds(true);
    EXPECT_TRUE(sdk.NoAds());
    int fetched = 0;
    // Adding 1 or 100 shows both the number of answers and their value: a total of 1 means one
    // success and no failure.
    sdk.FetchGameConfig([&](bool ok) { fetched += ok ? 1 : 100; });
    EXPECT_EQ(sdk.CompleteGameConfigFetch(true), 1u);
    EXPECT_EQ(fetched, 1);
    // Queries such as NoAds are recorded too, but scripting and completing calls are not. The
    // placement is listed before the rectangle, although the call takes the rectangle first.
    EXPECT_THAT(sdk.CallTexts(), ElementsAre("SendEvent(ad_video_ready, ad_pos=gift_mfzs)", "MayOpenInLevel(level_fail, 3)",
                                             "OpenNativeAdInRect(mini_video, 1, 2, 3, 4)", "SetNoAds(true)", "NoAds()",
                                             "FetchGameConfig()"));
}

TEST(RecordingAdvertisingPackage, EndsShownAdvertsWithTheScriptedOutcome) {
    platform::RecordingAdvertisingPackage package;
    package.SetRewardedAvailable("ad_rewarded_revive", false);
    std::vector<std::string> log;
    package.ShowRewardedVideo("ad_rewarded_revive", [&](bool r) { log.push_back(r ? "granted" : "skipped"); });
    package.ShowRewardedVideo("ad_rewarded_pageHint", [&](bool r) { log.push_back(r ? "granted" : "skipped"); });
    package.ShowInterstitial("ad_interstitial_afterLevel", [&] { log.push_back("closed"); });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(package.CompletePendingAdverts(), 3u);
    // The unavailable placement is answered as not rewarded instead of being refused, and the
    // answers follow the order of showing.
    EXPECT_EQ(log, (std::vector<std::string>{"skipped", "granted", "closed"}));

    package.SetRewardGranted(false);
    package.ShowRewardedVideo("ad_rewarded_pageHint", [&](bool r) { log.push_back(r ? "granted" : "skipped"); });
    package.CompletePendingAdverts();
    EXPECT_EQ(log.back(), "skipped");
    // Completing adverts does not clear the record, so the count covers both rounds.
    EXPECT_EQ(package.CountOf("ShowRewardedVideo"), 3u);
}
