/*
 * Runs a LocalAdvertisingPackage against the fixture's engine, clock and temporary data directory.
 * Analytics calls are checked through the JSON lines they leave in the log file, and answers about
 * adverts and remote values through the services configuration given to the constructor. Adverts
 * and initialisation move only when frames are stepped, so those tests count quarter-second
 * frames.
 */
#include "platform/LocalAdvertisingPackage.h"

#include "platform/ServicesConfig.h"

#include "ServiceFixture.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <optional>
#include <sstream>

using platform::AdvertisingConfig;
using platform::LocalAdvertisingPackage;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Wraps the section in a full services document so the settings come from the real parser. A
// section the parser objects to is reported here, not later as a puzzling wrong answer.
AdvertisingConfig ConfigFrom(const std::string& section) {
    auto config = platform::ServicesConfig::Parse(R"({"advertising": )" + section + "}", "services.json");
    EXPECT_TRUE(config.problems.empty());
    return config.advertising;
}

} // namespace

// engine, data and clock come from ServiceFixture. GoogleTest builds a new fixture object for each
// test, so no log file or paused engine carries over.
class LocalAdvertisingPackageTest : public ServiceFixture, public testing::Test {};

TEST_F(LocalAdvertisingPackageTest, WritesEveryAnalyticsCallAsOneJsonLine) {
    LocalAdvertisingPackage package(engine, {}, data.Directory());
    package.LevelStarted(3);
    package.ChunkStarted("page", 2);
    package.ChunkCompleted();
    package.SendEvent("page_choice", {"3_2", "Good"});
    package.ChunkStarted("page", 3);
    package.ChunkFailed();
    // Moves only the clock, with no frame stepped: 48.125 s + 1.5 s = 49.625 s, so the calls from
    // here on carry the t1 stamp.
    clock->Advance(std::chrono::milliseconds(1500));
    package.LevelFailed(3, 0);
    package.LevelCompleted(4, 0);
    package.SendEvent("ColoringPageUnlocked", {"12"});
    package.ScreenShown("Album");
    package.ExtraLevelStarted("12");
    package.ExtraLevelCompleted("12", 61.5);
    package.ExtraLevelFailed("7", 2.25);
    package.RevokeConsent();

    const std::string t0 = R"({"time":"2026-12-30T02:29:48.125Z",)";
    const std::string t1 = R"({"time":"2026-12-30T02:29:49.625Z",)";
    EXPECT_THAT(Lines(LocalAdvertisingPackage::FILE_NAME),
                ElementsAre(t0 + R"("call":"level_started","level":3})", t0 + R"("call":"chunk_started","name":"page","number":2})",
                            t0 + R"("call":"chunk_completed"})", t0 + R"("call":"event","name":"page_choice","parameters":["3_2","Good"]})",
                            t0 + R"("call":"chunk_started","name":"page","number":3})", t0 + R"("call":"chunk_failed"})",
                            t1 + R"("call":"level_failed","level":3,"score":0})", t1 + R"("call":"level_completed","level":4,"score":0})",
                            t1 + R"("call":"event","name":"ColoringPageUnlocked","parameters":["12"]})",
                            t1 + R"("call":"screen","name":"Album"})", t1 + R"("call":"extra_level_started","tag":"12"})",
                            t1 + R"("call":"extra_level_completed","tag":"12","seconds":61.5})",
                            t1 + R"("call":"extra_level_failed","tag":"7","seconds":2.25})", t1 + R"("call":"consent_revoked"})"));
}

TEST_F(LocalAdvertisingPackageTest, LinesAppendAcrossRunsAndGameTextsStayValidJson) {
    {
        // The inner scope ends the first package before the second opens the same file, as two
        // runs of the game would.
        LocalAdvertisingPackage first(engine, {}, data.Directory());
        first.SendEvent("page_choice", {"quote \" and \xff byte"});
    }
    LocalAdvertisingPackage second(engine, {}, data.Directory());
    second.ScreenShown("Album");

    const auto lines = Lines(LocalAdvertisingPackage::FILE_NAME);
    ASSERT_EQ(lines.size(), 2u);
    const auto event = nlohmann::json::parse(lines[0]);
    // The byte 0xFF cannot occur in UTF-8, so it is replaced by U+FFFD, which is EF BF BD. The
    // quotation mark survives because it was escaped when written.
    EXPECT_EQ(event["parameters"][0], "quote \" and \xEF\xBF\xBD byte");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "Album");
}

TEST_F(LocalAdvertisingPackageTest, AnUnwritableFileIsReportedOnceAndPlayGoesOn) {
    // A directory under the log's own name makes every attempt to open it as a file fail.
    std::filesystem::create_directories(data.root / LocalAdvertisingPackage::FILE_NAME);
    std::ostringstream captured;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(captured);
    engine::Log::AddSink(sink);
    LocalAdvertisingPackage package(engine, {}, data.Directory());
    EXPECT_NO_THROW(package.LevelStarted(1));
    EXPECT_NO_THROW(package.LevelStarted(2));
    // The sink writes to captured by reference, so it has to leave the global log before that
    // local stream is destroyed.
    engine::Log::RemoveSink(sink);

    const auto text = captured.str();
    EXPECT_THAT(text, HasSubstr("Cannot append to analytics.jsonl"));
    // Equal first and last positions mean a single occurrence. They would also be equal if the
    // text were missing, which the check above rules out.
    EXPECT_EQ(text.find("Cannot append"), text.rfind("Cannot append"));
}

TEST_F(LocalAdvertisingPackageTest, InitialisationProgressRisesOnRealTimeToExactlyOne) {
    engine.SetTimeScale(0);
    LocalAdvertisingPackage package(engine, ConfigFrom(R"({"initialisationSeconds": 1})"), data.Directory());
    std::vector<float> progress{package.InitializationProgress()};
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        progress.push_back(package.InitializationProgress());
    }
    // One second is four quarter-second frames, and the time scale of 0 does not slow them. The
    // sixth sample shows that progress stops at 1 instead of going on to 1.25.
    EXPECT_THAT(progress, ElementsAre(0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f));

    LocalAdvertisingPackage instant(engine, ConfigFrom(R"({"initialisationSeconds": 0})"), data.Directory());
    // With a length of zero the package is ready before any frame has run.
    EXPECT_EQ(instant.InitializationProgress(), 1.0f);
}

TEST_F(LocalAdvertisingPackageTest, AnswersFromTheServicesFile) {
    LocalAdvertisingPackage package(engine, ConfigFrom(R"({
        "ratePopup": true,
        "placements": {"ad_interstitial_gameOver": {"interstitial": false}, "ad_rewarded_revive": {"rewarded": false}},
        "remoteConfig": {"gameplay_storyline": 7}
    })"),
                                    data.Directory());
    EXPECT_TRUE(package.ShowCustomRatePopup(0));
    EXPECT_FALSE(package.IsInterstitialAvailable("ad_interstitial_gameOver"));
    // This placement is not in the file, so it counts as available; turning off one placement does
    // not affect others.
    EXPECT_TRUE(package.IsInterstitialAvailable("ad_interstitial_afterLevel"));
    EXPECT_FALSE(package.IsRewardedVideoAvailable("ad_rewarded_revive"));
    EXPECT_TRUE(package.IsRewardedVideoAvailable("ad_rewarded_pageHint"));
    // Fatal on failure, because the next line dereferences what Find returns.
    ASSERT_TRUE(package.GameConfig().Has("gameplay_storyline"));
    EXPECT_EQ(*package.GameConfig().Find("gameplay_storyline"), 7);
}

TEST_F(LocalAdvertisingPackageTest, ShownAdvertsEndOnLaterFramesWithTheConfiguredOutcome) {
    struct Case {
        const char* placement;
        int frameOfAnswer; // 1/4 s frames after the call
        bool rewarded;
    };
    // 0.5 s takes two frames and 0.25 s takes one. "missing" has no rewarded video, so it answers
    // false on the next frame and its 5 s are not waited for. "instant" still waits for one frame,
    // since an answer never comes inside the call itself.
    const Case cases[] = {{"watched", 2, true}, {"skipped", 1, false}, {"missing", 1, false}, {"instant", 1, true}};
    LocalAdvertisingPackage package(engine, ConfigFrom(R"({"placements": {
        "watched": {"seconds": 0.5},
        "skipped": {"grantsReward": false, "seconds": 0.25},
        "missing": {"rewarded": false, "seconds": 5},
        "instant": {"seconds": 0}
    }})"),
                                    data.Directory());
    for (const auto& c : cases) {
        // An empty optional means no answer yet, which a plain bool could not tell from a refused
        // reward.
        std::optional<bool> answer;
        int frames = 0;
        package.ShowRewardedVideo(c.placement, [&](bool rewarded) { answer = rewarded; });
        // The limit of 10 frames ends the loop if no answer comes; the frame count below then
        // fails the case.
        while (!answer && frames < 10) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frameOfAnswer) << c.placement;
        EXPECT_EQ(answer, c.rewarded) << c.placement;
        EXPECT_EQ(package.AdvertsShowing(), 0u);
    }

    int closed = 0;
    package.ShowInterstitial("watched", [&] { ++closed; });
    package.ShowInterstitial("watched", {});
    // Both count although they share a placement. The second has an empty callback, which must be
    // skipped when it ends after two frames.
    EXPECT_EQ(package.AdvertsShowing(), 2u);
    Frames(1);
    EXPECT_EQ(closed, 0);
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(package.AdvertsShowing(), 0u);
}
