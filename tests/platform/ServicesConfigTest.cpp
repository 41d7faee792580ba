/*
 * Checks how a JSON text turns into the advertising, regional and haptics settings, and how bad
 * input is reported. Tests hand a text and a file name to Parse, or a path to Load, then look at
 * both the settings and the list of problems in the result. One bad value costs only itself: it is
 * listed with its JSON pointer and its default stays. Text that is not valid JSON costs the whole
 * file, and its place is a line and column instead. Load also writes the problems to the log.
 */
#include "platform/ServicesConfig.h"

#include "ServiceFixture.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <spdlog/sinks/ostream_sink.h>

#include <sstream>

using platform::AdResult;
using platform::ServicesConfig;
using testing::HasSubstr;

TEST(ServicesConfig, EmptyFileGivesTheDefaults) {
    const auto config = ServicesConfig::Parse("{}", "services.json");
    EXPECT_TRUE(config.problems.empty());

    EXPECT_EQ(config.advertising.initialisationSeconds, 1.0);
    EXPECT_FALSE(config.advertising.ratePopup);
    EXPECT_EQ(config.advertising.remoteConfig.Size(), 0u);
    // No placement is listed in "{}", so any name is answered with the built-in default placement.
    const auto& ad = config.advertising.PlacementFor("ad_rewarded_revive");
    EXPECT_TRUE(ad.rewarded);
    EXPECT_TRUE(ad.interstitial);
    EXPECT_TRUE(ad.grantsReward);
    EXPECT_EQ(ad.seconds, 0.5);

    EXPECT_EQ(config.regional.channel, "local");
    EXPECT_EQ(config.regional.projectId, "local");
    EXPECT_FALSE(config.regional.exitDialog);
    EXPECT_FALSE(config.regional.noAds);
    EXPECT_TRUE(config.regional.gameConfigSucceeds);
    const auto& placement = config.regional.PlacementFor("level_fail_mfzs");
    EXPECT_TRUE(placement.ready);
    EXPECT_EQ(placement.result, AdResult::Success);
    EXPECT_EQ(placement.seconds, 0.5);
    EXPECT_EQ(placement.minLevel, 1);

    EXPECT_EQ(config.haptics.lightMilliseconds, 20);
    EXPECT_EQ(config.haptics.mediumMilliseconds, 50);
}

// Settings come in three layers: built-in values, then "defaultPlacement", then the entry under
// the placement's own name. For "level_win", ready and seconds come from the second layer, result
// and minLevel from the third.
TEST(ServicesConfig, ListedPlacementsStartFromTheDefaultPlacement) {
    const auto config = ServicesConfig::Parse(R"({
        "regional": {
            "channel": "oppo",
            "values": {"Email": "a@b.c", "jg": 40, "flag": true},
            "defaultPlacement": {"ready": false, "seconds": 2},
            "placements": {"level_win": {"result": "failure", "minLevel": 3}}
        },
        "advertising": {
            "defaultPlacement": {"rewarded": false},
            "placements": {"ad_rewarded_revive": {"grantsReward": false}},
            "remoteConfig": {"gameplay_storyline": 2, "gameplay_speed": 1.5, "name": "x"}
        }
    })",
                                              "services.json");
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(config.problems.empty()) << config.problems.front().what();

    const auto& win = config.regional.PlacementFor("level_win");
    EXPECT_FALSE(win.ready);
    EXPECT_EQ(win.seconds, 2.0);
    EXPECT_EQ(win.result, AdResult::Failure);
    EXPECT_EQ(win.minLevel, 3);
    // "banner" is not listed, so it gets the section's default placement: ready is false from the
    // file, while result keeps its built-in Success.
    EXPECT_FALSE(config.regional.PlacementFor("banner").ready);
    EXPECT_EQ(config.regional.PlacementFor("banner").result, AdResult::Success);
    EXPECT_EQ(config.regional.channel, "oppo");
    // Regional values are kept as texts whatever their JSON type: 40 becomes "40" and true becomes
    // "true".
    EXPECT_EQ(config.regional.values.at("jg"), "40");
    EXPECT_EQ(config.regional.values.at("flag"), "true");

    const auto& revive = config.advertising.PlacementFor("ad_rewarded_revive");
    EXPECT_FALSE(revive.rewarded);
    EXPECT_FALSE(revive.grantsReward);
    EXPECT_TRUE(config.advertising.PlacementFor("other").grantsReward);
    // Remote values keep their type, unlike the regional ones, so these compare with numbers and
    // not with texts.
    EXPECT_EQ(*config.advertising.remoteConfig.Find("gameplay_storyline"), 2);
    EXPECT_EQ(*config.advertising.remoteConfig.Find("gameplay_speed"), 1.5);
    EXPECT_EQ(*config.advertising.remoteConfig.Find("name"), "x");
}

// Reads the real content file, so a change to the values named here has to be made in both places.
TEST(ServicesConfig, ExampleFileOfTheGameIsClean) {
    const auto config = ServicesConfig::Load(std::filesystem::path(GAME_CONTENT_DIR) / "config" / "services.json");
    ASSERT_TRUE(config.problems.empty()) << config.problems.front().what();
    EXPECT_EQ(config.regional.values.at("Email"), "feedback@example.com");
    EXPECT_EQ(config.regional.PlacementFor("level_fail").minLevel, 3);
    // Plaques can be skipped, the banner covers nothing, and every other placement is a video.
    using Kind = platform::RegionalConfig::Placement::Kind;
    EXPECT_EQ(config.regional.PlacementFor("level_fail").kind, Kind::Interstitial);
    EXPECT_EQ(config.regional.PlacementFor("banner").kind, Kind::Banner);
    EXPECT_EQ(config.regional.PlacementFor("box_mfzs").kind, Kind::Rewarded);
    EXPECT_TRUE(config.advertising.remoteConfig.Has("gameplay_unlock_gifts_after"));
}

// One bad setting: text is a single member of the root object without braces or comma, pointer is
// the exact place expected in the report, and problem is a fragment that its message must contain.
struct BadValue {
    const char* text;
    const char* pointer;
    const char* problem;
};

// Test names and failure messages show the case by its JSON pointer.
void PrintTo(const BadValue& c, std::ostream* out) { *out << c.pointer; }

class ServicesConfigBadValue : public testing::TestWithParam<BadValue> {};

// Each bad value is named by its JSON pointer and keeps its default, while the
// good value beside it ("projectId") still applies.
TEST_P(ServicesConfigBadValue, IsReportedAtItsPlaceAndKeepsItsDefault) {
    // Builds the root object around the case. With the last case the text is {"regional":
    // {"projectId": "p"}, "haptics": []}.
    const std::string text = std::string(R"({"regional": {"projectId": "p"}, )") + GetParam().text + "}";
    const auto config = ServicesConfig::Parse(text, "services.json");
    // Exactly one problem is expected, so a bad value must not set off follow-up reports about the
    // object that holds it.
    ASSERT_EQ(config.problems.size(), 1u) << text;
    const auto& problem = config.problems.front();
    EXPECT_EQ(problem.file, "services.json");
    EXPECT_EQ(problem.place, GetParam().pointer);
    EXPECT_THAT(problem.problem, HasSubstr(GetParam().problem));
    EXPECT_EQ(config.regional.projectId, "p");

    const ServicesConfig defaults;
    // The same defaults are checked for each case, which also shows that a bad value in one
    // section does not disturb another.
    EXPECT_EQ(config.advertising.initialisationSeconds, defaults.advertising.initialisationSeconds);
    EXPECT_EQ(config.advertising.remoteConfig.Size(), 0u);
    EXPECT_EQ(config.haptics.lightMilliseconds, defaults.haptics.lightMilliseconds);
    const auto& x = config.regional.PlacementFor("x");
    EXPECT_TRUE(x.ready);
    EXPECT_EQ(x.result, AdResult::Success);
    EXPECT_EQ(x.minLevel, 1);
    // Two cases list "x" under advertising, once as 3 and once with null seconds. Both must end
    // with the default 0.5 s.
    EXPECT_EQ(config.advertising.PlacementFor("x").seconds, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServicesConfigBadValue,
    testing::Values(BadValue{R"("advertising": {"initialisationSeconds": -1})", "/advertising/initialisationSeconds", "0 or more"},
                    BadValue{R"("advertising": {"initialisationSeconds": "1"})", "/advertising/initialisationSeconds", "number"},
                    BadValue{R"("advertising": {"remoteConfig": {"gameplay_album": [1]}})", "/advertising/remoteConfig/gameplay_album",
                             "a number, a text or true/false"},
                    BadValue{R"("advertising": {"placements": {"x": 3}})", "/advertising/placements/x", "expected an object"},
                    BadValue{R"("advertising": {"placements": {"x": {"seconds": null}}})", "/advertising/placements/x/seconds", "seconds"},
                    BadValue{R"("regional2": {"placements": {}})", "/regional2", "unknown key"},
                    BadValue{R"("haptics": {"lightMilliseconds": 2.5})", "/haptics/lightMilliseconds", "whole number"},
                    BadValue{R"("haptics": {"lightMs": 10})", "/haptics/lightMs", "unknown key"},
                    BadValue{R"("haptics": [])", "/haptics", "expected an object"}),
    // Named by the place of the bad value, numbered because two cases share a place.
    [](const testing::TestParamInfo<BadValue>& info) {
        // Test names may not hold slashes, so these turn into underscores: "/haptics/lightMs" at
        // index 7 gives "haptics_lightMs_7".
        std::string name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (const char* c = info.param.pointer; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        // Drops the underscore made from the leading slash. An empty pointer would make substr
        // throw, so a case for the root itself does not fit here.
        return name.substr(1) + "_" + std::to_string(info.index);
    });

// The regional section is the one the prefix fills, so its cases stand apart.
TEST(ServicesConfig, BadRegionalValuesAreReportedAtTheirPlace) {
    // Here section is the whole value of "regional", braces included, unlike the single member
    // held by BadValue.
    struct Case {
        const char* section;
        const char* pointer;
        const char* problem;
    };
    // JSON pointers write "/" inside a key as "~1" and "~" as "~0", so the key "a/b~c" must be
    // reported as "a~1b~0c". Without that, its slash would look like one more level.
    const Case cases[] = {
        {R"({"channel": 5})", "/regional/channel", "expected a text"},
        {R"({"placements": {"a/b~c": {"ready": "yes"}}})", "/regional/placements/a~1b~0c/ready", "true or false"},
        {R"({"placements": {"x": {"result": "maybe"}}})", "/regional/placements/x/result", "\"not_ready\""},
        {R"({"placements": {"x": {"minLevel": 0}}})", "/regional/placements/x/minLevel", "1 or more"},
        {R"({"placements": {"x": {"kind": "popup"}}})", "/regional/placements/x/kind", "\"banner\""},
        {R"({"values": {"Email": {"a": 1}}})", "/regional/values/Email", "expected a text"},
        {R"({"chanel": "oppo"})", "/regional/chanel", "unknown key"},
    };
    for (const auto& c : cases) {
        const auto config = ServicesConfig::Parse(std::string(R"({"regional": )") + c.section + "}", "services.json");
        // A wrong count leaves the whole test, so later cases do not run. It also guards the
        // problems[0] lookups below.
        ASSERT_EQ(config.problems.size(), 1u) << c.section;
        EXPECT_EQ(config.problems[0].place, c.pointer) << c.section;
        EXPECT_THAT(config.problems[0].problem, HasSubstr(c.problem)) << c.section;
        // Holds for the wrong type 5 as well as for the misspelt "chanel", whose value must not
        // reach the channel.
        EXPECT_EQ(config.regional.channel, "local") << c.section;
        // Some cases list "x" with one bad field and others do not list it at all. Both ways must
        // lead to the same defaults.
        EXPECT_TRUE(config.regional.PlacementFor("x").ready) << c.section;
        EXPECT_EQ(config.regional.PlacementFor("x").result, AdResult::Success) << c.section;
        EXPECT_EQ(config.regional.PlacementFor("x").kind, platform::RegionalConfig::Placement::Kind::Rewarded) << c.section;
    }
}

TEST(ServicesConfig, UnreadableTextFallsBackToTheDefaults) {
    // The comma before the closing brace is the error, and column 34, counted from 1, is that
    // brace. The valid "oppo" read before it is dropped too, since nothing is taken from a text
    // that fails to parse.
    const auto broken = ServicesConfig::Parse("{\n  \"regional\": {\"channel\": \"oppo\",}\n}", "services.json");
    ASSERT_EQ(broken.problems.size(), 1u);
    EXPECT_EQ(broken.problems[0].place, "line 2, column 34");
    EXPECT_THAT(broken.problems[0].problem, HasSubstr("not valid JSON"));
    EXPECT_EQ(broken.regional.channel, "local");

    // Valid JSON, but the root is no object. The problem therefore has a pointer, "/", and not a
    // line and column.
    const auto array = ServicesConfig::Parse("[1]", "services.json");
    ASSERT_EQ(array.problems.size(), 1u);
    EXPECT_EQ(array.problems[0].place, "/");
}

TEST(ServicesConfig, NumbersPastAnyNumberTypeFallBackToTheDefaultsWithTheirPlace) {
    // 1e400 is beyond the largest double, about 1.8e308, so the parser itself gives up. Column 36
    // is where the number starts.
    const auto huge = ServicesConfig::Parse("{\n  \"haptics\": {\"lightMilliseconds\": 1e400}\n}", "services.json");
    ASSERT_EQ(huge.problems.size(), 1u);
    EXPECT_EQ(huge.problems[0].file, "services.json");
    EXPECT_EQ(huge.problems[0].place, "line 2, column 36");
    EXPECT_THAT(huge.problems[0].problem, HasSubstr("number overflow"));
    EXPECT_EQ(huge.haptics.lightMilliseconds, 20);

    // This is 2^64 - 1, which still fits an unsigned 64-bit number, so parsing succeeds and the
    // check of the field has to refuse it. Narrowed to a signed int it would turn into -1. The
    // place is a pointer because the document was read.
    const auto wrapped = ServicesConfig::Parse(R"({"haptics": {"lightMilliseconds": 18446744073709551615}})", "services.json");
    ASSERT_EQ(wrapped.problems.size(), 1u);
    EXPECT_EQ(wrapped.problems[0].place, "/haptics/lightMilliseconds");
    EXPECT_EQ(wrapped.haptics.lightMilliseconds, 20);
}

TEST(ServicesConfig, LoadReportsProblemsOnTheHostLog) {
    // Declared before the sink, which writes into this stream by reference.
    std::ostringstream captured;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(captured);
    engine::Log::AddSink(sink);
    TempDataDirectory dir;
    const auto file = dir.root / "services.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(file) << R"({"haptics": {"mediumMilliseconds": -5}})";

    const auto loaded = ServicesConfig::Load(file);
    const auto missing = ServicesConfig::Load(dir.root / "absent.json");
    // Removed before the first assertion, because an early return would leave the shared log
    // writing to a stream that is gone.
    engine::Log::RemoveSink(sink);

    EXPECT_EQ(loaded.haptics.mediumMilliseconds, 50);
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_THAT(missing.problems[0].problem, HasSubstr("cannot read"));
    // Load uses the full path as the file name in its reports, followed by the place and the
    // problem.
    EXPECT_THAT(captured.str(), HasSubstr(file.string() + " at /haptics/mediumMilliseconds: expected a whole number of 0 or more"));
    EXPECT_THAT(captured.str(), HasSubstr("absent.json: cannot read the file"));
}
