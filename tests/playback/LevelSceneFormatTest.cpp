/*
 * Breaks one small JSON level in a single spot per case and compares the loader's error with the
 * expected one, which names the file, the path to the faulty value and the name that was not
 * found. Each case gets its own fixture and its own copy of the level, so no change carries over
 * to the next. A second test leaves the loader out and asks a jump built in code for its landing
 * time: there a missing bookmark gives 0 and a log line instead of an error.
 */
#include "SmallLevel.h"

#include "engine/timeline/MarkerTrack.h"
#include "engine/timeline/TimelineAsset.h"
#include "playback/Jump.h"
#include "playback/StoryMarkers.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace story_test;
using nlohmann::json;

namespace {

// Returns a reference into the level, so a push or an assignment through it changes the caller's
// JSON. The small level has four markers here (0 checkpoint, 1 choice, 2 bookmark, 3 win), which
// is why a pushed jump is reported at markers/4.
json& MainMarkers(json& level) { return level["assets"]["timelines"]["Main"]["tracks"][0]["markers"]; }

} // namespace

TEST(LevelSceneFormat, MisspelledBookmarksAndAnimationsAreReportedWithTheirPlace) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::string error; // empty: the level loads
    };
    const std::vector<Case> cases = {
        {"the small level as it is", [](json&) {}, ""},
        {"a jump marker to a bookmark the timeline has",
         [](json& l) { MainMarkers(l).push_back({{"type", "Jump"}, {"time", 3.5}, {"jump", {{"timeline", "Main"}, {"landing", "Bookmark"}, {"bookmark", "back"}}}}); },
         ""},
        {"a jump marker to a misspelled bookmark",
         [](json& l) { MainMarkers(l).push_back({{"type", "Jump"}, {"time", 3.5}, {"jump", {{"timeline", "Main"}, {"landing", "Bookmark"}, {"bookmark", "bakc"}}}}); },
         "level.json at /assets/timelines/Main/tracks/0/markers/4/jump/bookmark: timeline \"Main\" has no bookmark \"bakc\" on its marker track: the jump "
         "would land at 0 s"},
        {"an option's jump to a bookmark of a timeline that comes later in the file",
         [](json& l) {
             l["assets"]["timelines"]["Fail"]["tracks"][0]["markers"].push_back({{"type", "Bookmark"}, {"time", 0.5}, {"tag", "fall"}});
             // Replaces the whole jump object of the bad option, which had only a timeline. The
             // bookmark added above is "fall", so "fal" misses it by one letter.
             MainMarkers(l)[1]["options"][1]["jump"] = {{"timeline", "Fail"}, {"landing", "Bookmark"}, {"bookmark", "fal"}};
         },
         "level.json at /assets/timelines/Main/tracks/0/markers/1/options/1/jump/bookmark: timeline \"Fail\" has no bookmark \"fal\""},
        {"a bookmark on another track than the marker track, which jumps do not look at",
         [](json& l) {
             // Track 1 is the skeleton track. The tag "hero" does exist in Main after this, so the
             // error shows that the lookup stays on the marker track.
             l["assets"]["timelines"]["Main"]["tracks"][1]["markers"] = {{{"type", "Bookmark"}, {"time", 3}, {"tag", "hero"}}};
             MainMarkers(l).push_back({{"type", "Jump"}, {"time", 3.5}, {"jump", {{"timeline", "Main"}, {"landing", "Bookmark"}, {"bookmark", "hero"}}}});
         },
         "level.json at /assets/timelines/Main/tracks/0/markers/4/jump/bookmark: timeline \"Main\" has no bookmark \"hero\""},
        {"a misspelled animation on a skeleton track",
         [](json& l) { l["assets"]["timelines"]["Main"]["tracks"][1]["clips"][0]["animation"] = "Idel"; },
         "level.json at /assets/timelines/Main/tracks/1/clips/0/animation: the skeleton of \"Hero\" has no animation \"Idel\""},
        {"a misspelled animation of a win dance",
         [](json& l) { MainMarkers(l)[3]["dance"]["animations"] = {"Dance", "Dnace"}; },
         "level.json at /assets/timelines/Main/tracks/0/markers/3/dance/animations/1: skeleton \"zub\" has no animation \"Dnace\""},
    };
    for (const auto& c : cases) {
        StoryFixture f;
        auto level = SmallLevel();
        c.change(level);
        // Only as many characters as the case gives are compared, so an expected error may stop
        // early, as the one for "fal" does. A level that should load must give an empty string.
        const std::string error = LoadError(f, level);
        if (c.error.empty()) EXPECT_EQ(error, "") << c.what;
        else EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.what;
    }
}

TEST(LevelSceneFormat, AJumpToAMissingBookmarkLandsAtZeroAndSaysSoOnce) {
    LogCapture log;
    auto target = engine::timeline::TimelineAsset::Create("Fail", 4);
    target->AddTrack<engine::timeline::MarkerTrack>("Markers")->AddMarker<story::Bookmark>(2.0)->m_tag = "fall";
    story::Jump jump;
    jump.m_timeline = target;
    jump.m_landing = story::Jump::LandingType::Bookmark;
    jump.m_bookmark = "fall";
    EXPECT_EQ(jump.GetTime(), 2.0f);
    EXPECT_EQ(log.Count(), 0);
    jump.m_bookmark = "fal";
    EXPECT_EQ(jump.GetTime(), 0.0f);
    // The second call repeats the failed lookup: it gives 0 again, yet the log still holds one
    // line.
    EXPECT_EQ(jump.GetTime(), 0.0f);
    EXPECT_EQ(log.Count(), 1) << log.Text();
    EXPECT_NE(log.Text().find("Jump to timeline 'Fail': it has no bookmark 'fal' on its marker track; landing at 0"), std::string::npos) << log.Text();
}
