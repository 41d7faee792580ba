#include "platform/PlaceholderAdverts.h"

#include "platform/LocalAdvertisingPackage.h"
#include "platform/LocalRegionalSdk.h"
#include "platform/ServicesConfig.h"

#include "ServiceFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using platform::AdResult;
using platform::PlaceholderAdverts;
using Kind = platform::PlaceholderAdverts::Kind;

class PlaceholderAdvertsTest : public ServiceFixture, public testing::Test {};

TEST_F(PlaceholderAdvertsTest, AnAdvertStaysUpForItsSecondsOfRealTimeAndEndsWatched) {
    PlaceholderAdverts adverts(engine);
    // A paused game does not hold an advert up.
    engine.SetTimeScale(0);
    std::vector<bool> ends;
    adverts.Show("box_mfzs", Kind::Rewarded, 1.0, [&](bool watched) { ends.push_back(watched); });
    // Fatal on failure, because Top returns null when nothing is up and is dereferenced next.
    ASSERT_NE(adverts.Top(), nullptr);
    EXPECT_EQ(adverts.Top()->placement, "box_mfzs");
    EXPECT_EQ(adverts.Top()->kind, Kind::Rewarded);
    EXPECT_DOUBLE_EQ(adverts.SecondsLeft(), 1.0);
    Frames(3);
    // Three frames of 0.25 s leave 1.0 - 0.75 = 0.25. These values are exact in binary, so they do
    // not drift.
    EXPECT_DOUBLE_EQ(adverts.SecondsLeft(), 0.25);
    EXPECT_TRUE(ends.empty());
    Frames(1);
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(adverts.Top(), nullptr);
    // With nothing up, the time left reads as zero.
    EXPECT_DOUBLE_EQ(adverts.SecondsLeft(), 0.0);
}

TEST_F(PlaceholderAdvertsTest, ClosingBeforeTheEndEndsUnwatchedOnTheNextFrameAndOnlyOnce) {
    // At this level both kinds report an early close as unwatched; what that costs the player is
    // decided by the services.
    for (const Kind kind : {Kind::Rewarded, Kind::Interstitial}) {
        PlaceholderAdverts adverts(engine);
        std::vector<bool> ends;
        adverts.Show("x", kind, 1.0, [&](bool watched) { ends.push_back(watched); });
        Frames(1);
        adverts.CloseTop();
        adverts.CloseTop(); // a second press while it closes changes nothing
        // Still up for the rest of this frame, so the back key that closed it reaches nothing else.
        EXPECT_NE(adverts.Top(), nullptr);
        EXPECT_TRUE(adverts.Top()->closing);
        EXPECT_TRUE(ends.empty());
        Frames(1);
        EXPECT_EQ(ends, std::vector<bool>{false});
        EXPECT_EQ(adverts.Top(), nullptr);
        // The advert was due to end at 1.0 s. Eight more frames take the time to 2.5 s, well past
        // that.
        Frames(8); // its own end time passes without a second answer
        EXPECT_EQ(ends.size(), 1u);
        adverts.CloseTop(); // nothing up: nothing happens
    }
}

TEST_F(PlaceholderAdvertsTest, TheLatestAdvertLiesOnTopAndClosingTakesOnlyThatOne) {
    PlaceholderAdverts adverts(engine);
    std::vector<std::string> ends;
    adverts.Show("plaque", Kind::Interstitial, 2.0, [&](bool watched) { ends.push_back(watched ? "plaque watched" : "plaque closed"); });
    adverts.Show("video", Kind::Rewarded, 0.5, [&](bool watched) { ends.push_back(watched ? "video watched" : "video closed"); });
    // The advert shown last is on top, whatever its kind or length.
    EXPECT_EQ(adverts.Top()->placement, "video");
    EXPECT_EQ(adverts.Count(), 2u);
    Frames(2);
    EXPECT_EQ(ends, std::vector<std::string>{"video watched"});
    ASSERT_NE(adverts.Top(), nullptr);
    EXPECT_EQ(adverts.Top()->placement, "plaque");
    // The plaque kept counting down beneath the video: 2.0 - 0.5 = 1.5 s.
    EXPECT_DOUBLE_EQ(adverts.SecondsLeft(), 1.5);
    adverts.CloseTop();
    Frames(1);
    EXPECT_EQ(ends, (std::vector<std::string>{"video watched", "plaque closed"}));
}

// The services answer through shared placeholders: a service that goes first hears nothing more.
TEST_F(PlaceholderAdvertsTest, AServiceDestroyedWhileItsAdvertRunsIsNotAnswered) {
    // Shared ownership keeps the placeholders alive after both services in the inner scope are
    // gone.
    auto adverts = std::make_shared<PlaceholderAdverts>(engine);
    int answers = 0;
    {
        platform::LocalRegionalSdk sdk(engine, {}, data.Directory(), adverts);
        platform::LocalAdvertisingPackage package(engine, {}, data.Directory(), adverts);
        sdk.OpenAd("box_mfzs", [&](AdResult, const platform::AdParameters&) { ++answers; }, {});
        package.ShowRewardedVideo("video", [&](bool) { ++answers; });
        package.ShowInterstitial("plaque", [&] { ++answers; });
        // Adverts from both services lie on the same stack.
        EXPECT_EQ(adverts->Count(), 3u);
    }
    adverts->CloseTop();
    Frames(4);
    // The adverts still run out and leave the stack without their owners; only the answers are
    // dropped.
    EXPECT_EQ(adverts->Count(), 0u);
    EXPECT_EQ(answers, 0);
}

TEST_F(PlaceholderAdvertsTest, ARegionalVideoClosedBeforeItsEndPaysNothingAndAPlaqueEndsAsConfigured) {
    struct Case {
        const char* placement;
        bool close;        // the player closes it after 1/4 s
        bool placeholder;  // it shows as a screen
        int frameOfResult; // 1/4 s frames after the call
        AdResult result;
    };
    // One second is four frames. A close after the first frame is answered on the second: a
    // rewarded video then fails, while an interstitial still gives its configured success. A
    // banner puts up no screen but reports its result after the same time.
    const Case cases[] = {
        {"box_mfzs", false, true, 4, AdResult::Success},
        {"box_mfzs", true, true, 2, AdResult::Failure},
        {"level_win", true, true, 2, AdResult::Success},
        {"level_win", false, true, 4, AdResult::Success},
        {"banner", false, false, 4, AdResult::Success},
    };
    const auto config = platform::ServicesConfig::Parse(R"({"regional": {
        "defaultPlacement": {"seconds": 1.0},
        "placements": {"level_win": {"kind": "interstitial"}, "banner": {"kind": "banner"}}
    }})",
                                                        "services.json");
    ASSERT_TRUE(config.problems.empty());
    // No shared placeholders are passed, so the SDK uses its own, reached through Placeholders().
    platform::LocalRegionalSdk sdk(engine, config.regional, data.Directory());
    for (const auto& c : cases) {
        std::optional<AdResult> result;
        sdk.OpenAd(c.placement, [&](AdResult r, const platform::AdParameters&) { result = r; }, {});
        // Checked before any frame is stepped, so the screen must be up as soon as OpenAd returns.
        EXPECT_EQ(sdk.Placeholders()->Top() != nullptr, c.placeholder) << c.placement;
        int frames = 0;
        while (!result && frames < 10) {
            Frames(1);
            ++frames;
            // Closes on the first frame only; the result is then expected on the frame after it.
            if (c.close && frames == 1) sdk.Placeholders()->CloseTop();
        }
        EXPECT_EQ(frames, c.frameOfResult) << c.placement << (c.close ? " closed" : "");
        EXPECT_EQ(result, c.result) << c.placement << (c.close ? " closed" : "");
        EXPECT_EQ(sdk.AdvertsShowing(), 0u);
        EXPECT_EQ(sdk.Placeholders()->Top(), nullptr);
    }
}

TEST_F(PlaceholderAdvertsTest, APackageVideoClosedBeforeItsEndIsNotRewarded) {
    const auto config = platform::ServicesConfig::Parse(R"({"advertising": {"defaultPlacement": {"seconds": 1.0}}})", "services.json");
    platform::LocalAdvertisingPackage package(engine, config.advertising, data.Directory());
    std::optional<bool> rewarded;
    package.ShowRewardedVideo("video", [&](bool r) { rewarded = r; });
    ASSERT_NE(package.Placeholders()->Top(), nullptr);
    EXPECT_EQ(package.Placeholders()->Top()->kind, Kind::Rewarded);
    package.Placeholders()->CloseTop();
    Frames(1);
    // An empty optional does not equal false, so this also fails if no answer came at all.
    EXPECT_EQ(rewarded, false);

    bool closed = false;
    package.ShowInterstitial("plaque", [&] { closed = true; });
    EXPECT_EQ(package.Placeholders()->Top()->kind, Kind::Interstitial);
    package.Placeholders()->CloseTop();
    Frames(1);
    // An interstitial has no reward to lose, so closing it early still calls back as usual.
    EXPECT_TRUE(closed);
    EXPECT_EQ(package.AdvertsShowing(), 0u);
}
