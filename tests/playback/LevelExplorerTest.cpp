/*
 * Runs the level explorer over small levels with deliberate changes and compares the problems it
 * finds with expected text. The table tests take a fresh copy of the JSON level, change it through
 * two accessors, load it in a fixture and turn the report into plain strings. Further tests
 * explore three level files and a timeline built in code. The last test plays three branches step
 * by step, records which markers fire and holds that against the explorer's claims, so that
 * explorer and playback cannot drift apart unnoticed.
 */
#include "SmallLevel.h"

#include "engine/timeline/INotificationReceiver.h"
#include "playback/LevelExplorer.h"
#include "playback/LevelPlaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

using namespace story_test;
using nlohmann::json;

namespace {

// Returns a reference into the level, so a case edits the JSON in place. On a non-const object
// operator[] creates a missing key, so a misspelt timeline name adds an entry instead of failing
// here.
json& Tracks(json& level, const char* timeline) { return level["assets"]["timelines"][timeline]["tracks"]; }
// The marker numbers in the reports count along this first track. The cases rely on its order: 0
// is the checkpoint, 1 the choice at 2 s, 3 the win at 4 s, and a marker pushed on becomes number
// 4.
json& MainMarkers(json& level) { return Tracks(level, "Main")[0]["markers"]; }

// What the content check reports for a level: the loader's error, or what the explorer finds.
struct Checked {
    // Copies of the messages, because the scene they were drawn from belongs to a fixture that
    // dies when Check returns.
    std::vector<std::string> problems;
    // Stays 0 when the level did not load, so a count above 0 shows that the explorer really
    // walked something.
    int states = 0;
};

Checked Check(const json& level) {
    StoryFixture f;
    // A level that does not load has no scene to explore, so the loader's message becomes the only
    // problem.
    if (auto error = LoadError(f, level); !error.empty()) return {{error}, 0};
    auto* scene = f.engine.Scenes().GetSceneByName("Level");
    if (!scene) return {{"no level scene"}, 0};
    // The second argument is the file name the problems start with; the expected texts below count
    // on it being level.json.
    const auto report = story::LevelExplorer::Explore(*scene, "level.json");
    Checked checked;
    checked.states = report.states;
    for (const auto& p : report.problems) checked.problems.push_back(p.what());
    return checked;
}

// An empty list gives an empty string, which is what the test of sound levels compares against.
std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

} // namespace

// Each case lists all the problems it expects, in order. One change can bring several: when the
// win is out of reach, the level cannot be won, it cannot end, and the win marker itself never
// fires.
TEST(LevelExplorer, BrokenLevelsAreReportedWithTheirFileAndPlace) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::vector<std::string> expected; // each the start of one reported line, in order
    };
    const std::string main = "level.json at /assets/timelines/Main";
    // Stops just before the time, so that each case can append its own, such as "1e+308 s" or "4
    // s".
    const std::string win = "level.json at /assets/timelines/Main/tracks/0/markers/3: the Win marker at ";
    const std::string level = "level.json at /objects/2/components/0: the level cannot be won: no play of it reaches a Win marker";
    const std::vector<Case> cases = {
        {"a timeline with its first track deleted", [](json& l) { Tracks(l, "Main").erase(0); },
         {level, main + ": the level cannot end: playback can run to the end of timeline \"Main\" (4 s) with nothing there to end the level",
          "level.json at /assets/timelines/Fail/tracks/0/markers/0: the GameOver marker at 1 s of timeline \"Fail\" never fires: no play reaches timeline \"Fail\"",
          "level.json at /assets/timelines/Fail/tracks/0/markers/1: the Vibro marker at 1.5 s of timeline \"Fail\" never fires: no play reaches"}},
        {"a choice marker without options", [](json& l) { MainMarkers(l)[1]["options"] = json::array(); },
         {main + "/tracks/0/markers/1/options: a choice has one to three options"}},
        {"a marker time of 1e308", [](json& l) { MainMarkers(l)[3]["time"] = 1e308; },
         {level, main + ": the level cannot end: timeline \"Main\" plays for 1e+308 s, longer than a timeline plays (3600 s)",
          win + "1e+308 s of timeline \"Main\" never fires: it lies further in than a timeline plays (3600 s)"}},
        {"a marker time of 2^31", [](json& l) { MainMarkers(l)[3]["time"] = std::ldexp(1.0, 31); },
         {level, main + ": the level cannot end: timeline \"Main\" plays for 2147483648 s, longer than a timeline plays",
          win + "2147483648 s of timeline \"Main\" never fires: it lies further in"}},
        {"a marker after the end of a timeline of its own length",
         [](json& l) {
             // The stated length counts even when a marker lies beyond it: the timeline ends at
             // 3.5 s, half a second before the win at 4 s, so playback never gets there.
             l["assets"]["timelines"]["Main"]["duration"] = 3.5;
         },
         {level, main + ": the level cannot end: playback can run to the end of timeline \"Main\" (3.5 s)",
          win + "4 s of timeline \"Main\" never fires: it lies after the end of its timeline (3.5 s)"}},
        {"a branch that loops forever",
         [](json& l) { MainMarkers(l).push_back({{"type", "Jump"}, {"time", 3.5}, {"jump", {{"timeline", "Main"}, {"landing", "Bookmark"}, {"bookmark", "back"}}}}); },
         {level,
          main + "/tracks/0/markers/4/jump: the level cannot end: playback goes back to 3 s of timeline \"Main\" and comes round here again, with nothing on the way",
          win + "4 s of timeline \"Main\" never fires: every play leaves the timeline, stops or ends before it"}},
        {"a marker after an unconditional jump",
         [](json& l) { MainMarkers(l).push_back({{"type", "Jump"}, {"time", 3.5}, {"jump", {{"timeline", "Fail"}}}}); },
         {level,
          // Every play now ends at the game over; with free revives it goes back to the checkpoint for ever.
          "level.json at /assets/timelines/Fail/tracks/0/markers/0: the level cannot end: playback goes back to 1 s of timeline \"Main\" and comes round "
          "here again, with nothing on the way that can end the level (when revives are free)",
          win + "4 s of timeline \"Main\" never fires: every play leaves the timeline, stops or ends before it"}},
        {"a bad branch that runs off the end of its timeline", [](json& l) { Tracks(l, "Fail")[0]["markers"].erase(0); },
         {"level.json at /assets/timelines/Fail: the level cannot end: playback can run to the end of timeline \"Fail\" (1.5 s) with nothing there"}},
        {"markers the choice drops: at its own time on a later track, and within the 0.016 s it skips",
         [](json& l) {
             // The choice on the first track also sits at 2 s. It stops the scene there and
             // playback resumes at 2.016 s, so this marker on the later track is passed over.
             Tracks(l, "Main")[1]["markers"] = json::parse(R"([{"type": "Vibro", "time": 2}])");
             // 2.01 lies between the choice at 2 and the point where playback resumes, 2.016, so
             // this marker is dropped.
             MainMarkers(l).push_back({{"type", "Vibro"}, {"time", 2.01}});
             // 2.02 lies behind 2.016 and does fire. The expected list has no line for it, which
             // pins the far edge of the gap.
             MainMarkers(l).push_back({{"type", "Vibro"}, {"time", 2.02}});
         },
         {main + "/tracks/0/markers/4: the Vibro marker at 2.01 s of timeline \"Main\" never fires: every play leaves the timeline, stops or ends before it",
          main + "/tracks/1/markers/0: the Vibro marker at 2 s of timeline \"Main\" never fires"}},
        {"a level without a level player", [](json& l) { l["objects"].erase(2); },
         {"level.json at /objects: no object has a LevelPlayer or a LevelComponent: the level scene cannot be played, won or lost"}},
        {"a director without a timeline", [](json& l) { l["objects"][1]["components"][0].erase("timeline"); },
         {"level.json at /objects/2/components/0: the level cannot start: its director has no timeline to play"}},
    };
    for (const auto& c : cases) {
        // A new copy for each case keeps one case's change from reaching the next.
        auto l = SmallLevel();
        c.change(l);
        const auto checked = Check(l);
        // The count is checked first, and fatally, because the loop below indexes the problems by
        // the expected list. It also catches a surplus problem, which the loop alone would miss.
        ASSERT_EQ(checked.problems.size(), c.expected.size()) << c.what << "\n" << Lines(checked.problems);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // Compares only as many characters as the case gives. For a shorter message substr
            // stops at its end, so the result is a mismatch and not an exception.
            EXPECT_EQ(checked.problems[i].substr(0, c.expected[i].size()), c.expected[i]) << c.what;
        }
    }
}

// The counterpart of the test above: these levels are unusual but can be won and do end, so a
// single reported problem is a false alarm.
TEST(LevelExplorer, SoundLevelsPassAndEveryBranchIsWalked) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
    };
    const std::vector<Case> cases = {
        {"the small level", [](json&) {}},
        // The story plays on behind the revive screen: a marker after the game over fires while the player decides.
        {"a marker after a game over", [](json& l) { Tracks(l, "Fail")[0]["markers"].push_back({{"type", "Music"}, {"time", 1.25}}); }},
        // A marker just behind the choice, where the scene stands still, fires when playback resumes.
        {"a marker 0.016 s behind a choice", [](json& l) { MainMarkers(l).push_back({{"type", "Vibro"}, {"time", 2.0 + double(0.016f)}}); }},
        {"a special branch that comes back to a bookmark",
         [](json& l) {
             // A third option that leaves for Gift, whose jump at 1 s returns to the bookmark at 3
             // s of Main. The win at 4 s is still ahead from there, so coming back to a timeline
             // must not be taken for an endless loop.
             MainMarkers(l)[1]["options"].push_back({{"icon", "icon_good"}, {"outcome", "Special"}, {"jump", {{"timeline", "Gift"}}}});
             l["assets"]["timelines"]["Gift"] = json::parse(R"({"tracks": [{"type": "markers", "markers": [
                 {"type": "Jump", "time": 1, "jump": {"timeline": "Main", "landing": "Bookmark", "bookmark": "back"}}]}]})");
         }},
        // A revive lands on the checkpoint again; a game over before any checkpoint simply loses.
        {"a game over before the checkpoint", [](json& l) { MainMarkers(l)[0]["time"] = 2.5; }},
    };
    for (const auto& c : cases) {
        auto l = SmallLevel();
        c.change(l);
        const auto checked = Check(l);
        // Comparing joined text instead of a count makes a failure print the problems themselves.
        EXPECT_EQ(Lines(checked.problems), "") << c.what;
        EXPECT_GT(checked.states, 0) << c.what;
    }
}

TEST(LevelExplorer, EveryShippedLevelCanBeWonAndEnds) {
    for (const char* file : {"levels/zub/Zub_01.json", "levels/girl/Girl_01.json", "levels/maniac/Maniac_Early_1.json"}) {
        StoryFixture f;
        // The file has to be chosen before LoadLevel, which builds the scene from it.
        f.levelFile = file;
        f.LoadLevel();
        const auto report = story::LevelExplorer::Explore(*f.engine.Scenes().GetSceneByName("Level"), file);
        std::string problems;
        for (const auto& p : report.problems) problems += std::string(p.what()) + "\n";
        EXPECT_EQ(problems, "") << file;
        EXPECT_GT(report.states, 0) << file;
    }
}

// The level is built in code, so the problems carry only the name passed to Explore and no place
// in a JSON file.
TEST(LevelExplorer, ALoopingDirectorGoesRoundItsTimeline) {
    StoryFixture f;
    auto main = MakeTimeline("Main", 4);
    auto& choice = *Markers(*main).AddMarker<story::ChoiceMarker>(1.0);
    // The option has no timeline to jump to. Playback goes on behind the choice to the end at 4 s
    // and, with the wrap mode set below, starts again at 0 s.
    choice.m_options = {MakeOption("icon_wait", story::OutcomeType::Good, 0)};
    f.level.timelines = {main};
    f.LoadLevel();
    f.Director()->SetWrap(engine::timeline::WrapMode::Loop);
    // Round and round, with nothing but a choice that goes on.
    auto report = story::LevelExplorer::Explore(*f.Player(), "built in code");
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_EQ(std::string(report.problems[0].what()), "built in code: the level cannot be won: no play of it reaches a Win marker");
    // rfind with position 0 can match only at the very start, so this tests how the message
    // begins.
    EXPECT_EQ(std::string(report.problems[1].what()).rfind("built in code: the level cannot end: playback goes back to 0 s of timeline \"Main\"", 0), 0u)
        << report.problems[1].what();
    // A win after the choice ends it.
    Markers(*main).AddMarker<story::WinMarker>(3.0);
    // The same player is explored again without a reload. The win at 3 s was added after loading,
    // so the explorer has to read the timeline as it now stands.
    report = story::LevelExplorer::Explore(*f.Player(), "built in code");
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front().what();
}

namespace {

// Records the place of every marker the director passes in a real play.
class FiredMarkers : public engine::timeline::INotificationReceiver {
public:
    explicit FiredMarkers(const story::LevelPlaces& places) : places(places) {}
    void OnNotify(engine::timeline::TimelinePlayer&, engine::timeline::Marker& marker, engine::Object*) override {
        // A set keeps one entry for each place, so a marker passed again after a revive counts
        // once.
        fired.insert(places.Of(&marker));
    }
    // Refers to the table the level player holds, so the recorder must not be notified once that
    // player is gone.
    const story::LevelPlaces& places;
    std::set<std::string> fired;
};

} // namespace

// The explorer's account of which markers never fire is what real plays of
// every branch show: markers at a choice's own time on a later track and
// within the 0.016 s it skips never fire; one just behind it, one after a
// game over (while the revive screen is up) and one after the win (behind the
// win screen) do.
TEST(LevelExplorer, AgreesWithRealPlaysOnWhichMarkersFire) {
    auto level = SmallLevel();
    Tracks(level, "Main")[1]["markers"] = json::parse(R"([{"type": "Vibro", "time": 2}, {"type": "Vibro", "time": 2.5}])");
    // The order of these pushes fixes the numbers in the places: 2.01 s becomes marker 4, 2.016 s
    // marker 5 and the advert marker 6.
    MainMarkers(level).push_back({{"type", "Vibro"}, {"time", 2.01}});
    MainMarkers(level).push_back({{"type", "Vibro"}, {"time", 2.0 + double(0.016f)}});
    MainMarkers(level).push_back({{"type", "Interstitial"}, {"time", 4}}); // after the win, on the marker track
    Tracks(level, "Fail")[0]["markers"].push_back({{"type", "Music"}, {"time", 1.25}});

    std::set<std::string> neverFires;
    // The temporary returned by Check lives until the loop ends, because the range binds to a
    // member of it.
    for (const auto& line : Check(level).problems) {
        // The first " at " ends the file name and the first ": " ends the place; later ones belong
        // to the message. With "level.json at /assets/timelines/Main/tracks/0/markers/4: the" the
        // two positions are 10 and 55, so the place is the 41 characters from 14 on.
        const auto at = line.find(" at "), colon = line.find(": ");
        // Any other problem would mean that the level is unsound, and its place would not belong
        // in the set.
        ASSERT_NE(line.find("never fires"), std::string::npos) << line;
        neverFires.insert(line.substr(at + 4, colon - at - 4));
    }
    EXPECT_EQ(neverFires, (std::set<std::string>{"/assets/timelines/Main/tracks/0/markers/4", "/assets/timelines/Main/tracks/1/markers/0"}));

    // Every branch played for real: the good option, the bad one revived, the bad one declined.
    std::set<std::string> fired, all;
    for (int branch = 0; branch < 3; ++branch) {
        StoryFixture f;
        ASSERT_EQ(LoadError(f, level), "");
        // The director gets only a weak pointer, so this local one keeps the recorder alive. Being
        // declared after the fixture, it is destroyed first, while the places it refers to still
        // exist.
        auto recorder = std::make_shared<FiredMarkers>(*f.Player()->m_places);
        f.Director()->AddNotificationReceiver(std::weak_ptr<engine::timeline::INotificationReceiver>(recorder));
        f.screens->Push(story::LevelScreen::ID);
        ASSERT_TRUE(f.RunUntil("ChoiceStarted 1"));
        // Drops the first "ChoiceStarted 1", so that the wait after the revive below is met only
        // by the choice coming round again.
        f.journal.Take();
        if (branch == 0) {
            f.choices->Pick(0);
        } else {
            f.choices->Pick(1);
            // Gives up after 320 steps, five seconds at 64 steps a second, so a revive screen that
            // never comes fails the test instead of hanging it.
            for (int i = 0; i < 64 * 5 && !f.reviveScreen->request; ++i) f.Step();
            ASSERT_TRUE(f.reviveScreen->request);
            // The game over is at 1 s of Fail and the music marker at 1.25 s, so one second is
            // enough to pass it.
            f.Run(1); // the story plays on behind the revive screen
            auto request = std::dynamic_pointer_cast<story::ReviveRequest>(f.reviveScreen->request);
            // The answer has to be in the request before Resolve, which lets the level act on it.
            request->Revived = branch == 1;
            request->Resolve();
            if (branch == 1) {
                ASSERT_TRUE(f.RunUntil("ChoiceStarted 1"));
                f.choices->Pick(0);
            }
        }
        ASSERT_TRUE(f.RunUntil(branch == 2 ? "LevelEnded lost" : "LevelEnded won")) << branch;
        // The advert marker shares the win's time of 4 s. Stepping on after the win is reported
        // gives it time to fire.
        f.Run(1);
        // Places are gathered as strings, not marker pointers: each branch loads its own markers,
        // while the same marker has the same place in all three.
        fired.insert(recorder->fired.begin(), recorder->fired.end());
        for (const auto& timeline : f.Player()->m_sceneTimelines) {
            for (const auto& track : timeline->Tracks()) {
                for (const auto& marker : track->Markers()) {
                    // Bookmarks are left out, so one that no play passes does not count as
                    // unfired.
                    if (!dynamic_cast<const story::Bookmark*>(marker.get())) all.insert(f.Player()->m_places->Of(marker.get()));
                }
            }
        }
    }
    std::set<std::string> unfired;
    for (const auto& place : all) {
        if (!fired.count(place)) unfired.insert(place);
    }
    // Equality works both ways: it fails for a marker reported as silent that fired, and for a
    // silent one that was not reported.
    EXPECT_EQ(unfired, neverFires);
}
