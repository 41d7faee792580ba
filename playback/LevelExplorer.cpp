#include "playback/LevelExplorer.h"

#include "engine/core/Scene.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/timeline/Track.h"
#include "playback/ChoiceOption.h"
#include "playback/ChoicePage.h"
#include "playback/ChoiceScenario.h"
#include "playback/Level.h"
#include "playback/LevelComponent.h"
#include "playback/LevelPlaces.h"
#include "playback/LevelPlayer.h"
#include "playback/StoryMarkers.h"
#include "playback/TransitionPage.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iomanip>
#include <set>
#include <sstream>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

namespace story {

namespace {

using engine::timeline::Marker;
using engine::timeline::TimelineAsset;

std::string Seconds(double seconds) {
    std::ostringstream text;
    text << std::setprecision(10) << seconds << " s";
    return text.str();
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The marker's type as a level file names it.
std::string TypeName(const Marker& marker) {
    const auto& type = typeid(marker);
    if (type == typeid(ChoiceMarker)) return "Choice";
    if (type == typeid(Checkpoint)) return "Checkpoint";
    if (type == typeid(Bookmark)) return "Bookmark";
    if (type == typeid(JumpMarker)) return "Jump";
    if (type == typeid(GameOverMarker)) return "GameOver";
    if (type == typeid(WinMarker)) return "Win";
    if (type == typeid(MusicMarker)) return "Music";
    if (type == typeid(VibroMarker)) return "Vibro";
    if (type == typeid(BubbleMarker)) return "Bubble";
    if (type == typeid(SnapshotMarker)) return "Snapshot";
    if (type == typeid(InterstitialMarker)) return "Interstitial";
    return "a";
}

// How a game over that was reached may still turn out, while the story plays
// on behind its screen (the timeline is not paused): the player declines or
// confirms (a loss), revives, or the free revive comes after its advert. Won:
// the level has ended with a win, and the story plays on behind the win screen.
enum class Pending : std::uint8_t { None, Lose, ReviveOrLose, Revive, Won };

// A point where playback goes on: a timeline and a time from which its
// markers fire (a marker at that very time too), the last checkpoint passed,
// and a game over waiting for the player.
struct Point {
    const TimelineAsset* timeline = nullptr;
    double time = 0;
    const Checkpoint* checkpoint = nullptr;
    Pending pending = Pending::None;
    const GameOverMarker* gameOver = nullptr;
    bool operator==(const Point&) const = default;
};

struct PointHash {
    std::size_t operator()(const Point& p) const {
        std::size_t h = std::hash<const void*>()(p.timeline);
        auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<double>()(p.time));
        mix(std::hash<const void*>()(p.checkpoint));
        mix(static_cast<std::size_t>(p.pending));
        mix(std::hash<const void*>()(p.gameOver));
        return h;
    }
};

// What moved playback to a point: a jump marker, an option of a choice, or a
// revive of a game over.
struct Via {
    const Marker* marker = nullptr;
    int option = -1;
    const TimelineAsset* wraps = nullptr; // a looping director going round the timeline
};

struct Edge {
    int to;
    Via via;
};

struct Finding {
    std::string place;
    std::string problem;
};

struct Node {
    Point point;
    std::vector<Edge> next;
    bool ends = false;
    bool wins = false;
    std::vector<Finding> stuck;
};

// The markers of a timeline in the order the player fires them: by time,
// equal times in track order, then in the order of their track.
class FiringOrder {
public:
    struct Due {
        double time;
        const Marker* marker;
    };
    const std::vector<Due>& Of(const TimelineAsset& timeline) {
        auto [it, fresh] = order_.try_emplace(&timeline);
        if (fresh) {
            struct Sorted {
                Due due;
                std::size_t track, index;
            };
            std::vector<Sorted> all;
            const auto& tracks = timeline.Tracks();
            for (std::size_t t = 0; t < tracks.size(); ++t) {
                if (tracks[t]->Muted()) continue;
                const auto& markers = tracks[t]->Markers();
                for (std::size_t i = 0; i < markers.size(); ++i) all.push_back({{markers[i]->Time(), markers[i].get()}, t, i});
            }
            std::sort(all.begin(), all.end(), [](const Sorted& a, const Sorted& b) {
                if (a.due.time != b.due.time) return a.due.time < b.due.time;
                return a.track != b.track ? a.track < b.track : a.index < b.index;
            });
            for (const auto& s : all) it->second.push_back(s.due);
        }
        return it->second;
    }

private:
    std::unordered_map<const TimelineAsset*, std::vector<Due>> order_;
};

class Walk {
public:
    Walk(bool freeRevives, bool loops, const LevelPlaces* places, FiringOrder& firing)
        : freeRevives_(freeRevives), loops_(loops), places_(places), firing_(firing) {}

    void Run(const TimelineAsset& start) {
        Add(Point{&start, 0});
        while (!queue_.empty()) {
            const int n = queue_.front();
            queue_.pop_front();
            Scan(n);
        }
        Settle();
    }

    std::vector<Node> nodes;
    std::unordered_set<const Marker*> fired;
    std::unordered_set<const TimelineAsset*> played;
    std::vector<bool> canEnd, canWin;

    std::string PlaceOf(const void* part) const { return places_ ? places_->Of(part) : std::string(); }

    std::string PlaceOf(const Via& via) const {
        if (!via.marker) return PlaceOf(via.wraps);
        std::string place = PlaceOf(via.marker);
        if (place.empty()) return place;
        if (auto* choice = dynamic_cast<const ChoiceMarker*>(via.marker); choice && via.option >= 0) {
            place += "/options/" + std::to_string(via.option);
            const auto& jump = choice->Options()[static_cast<std::size_t>(via.option)].Jump();
            if (jump && jump->CanJump()) place += "/jump";
        } else if (dynamic_cast<const JumpMarker*>(via.marker)) {
            place += "/jump";
        }
        return place;
    }

private:
    int Add(const Point& point) {
        auto [it, fresh] = index_.try_emplace(point, static_cast<int>(nodes.size()));
        if (fresh) {
            nodes.push_back(Node{point, {}, false, false, {}});
            queue_.push_back(it->second);
            played.insert(point.timeline);
        }
        return it->second;
    }

    static double Clamp(const TimelineAsset& timeline, double time) { return std::clamp(time, 0.0, std::max(0.0, timeline.Duration())); }

    void Scan(int n) {
        const Point from = nodes[static_cast<std::size_t>(n)].point;
        const TimelineAsset& timeline = *from.timeline;
        const double duration = std::max(0.0, timeline.Duration());
        const Checkpoint* checkpoint = from.checkpoint;
        Pending pending = from.pending;
        const GameOverMarker* gameOver = from.gameOver;
        std::vector<Edge> next;
        std::vector<Finding> stuck;
        bool ends = pending == Pending::Won, wins = false;

        // A jump starts the target timeline and sets its time, clamped to it.
        auto land = [&](const TimelineAsset& target, double time, Via via) {
            next.push_back({Add(Point{&target, Clamp(target, time), checkpoint, pending, gameOver}), via});
        };
        // The pending game over turns out now, before the next marker fires.
        auto decide = [&] {
            if (pending == Pending::None || pending == Pending::Won) return;
            if (pending != Pending::Revive) ends = true;
            if (pending == Pending::Lose || !checkpoint) return;
            if (auto target = checkpoint->ParentTimeline()) {
                // The revive jumps to the checkpoint's time, kept in single precision.
                const double time = static_cast<double>(static_cast<float>(checkpoint->Time()));
                next.push_back({Add(Point{target.get(), Clamp(*target, time), checkpoint, Pending::None, nullptr}), Via{gameOver, -1}});
            }
        };

        const auto& due = firing_.Of(timeline);
        auto it = std::lower_bound(due.begin(), due.end(), from.time, [](const FiringOrder::Due& d, double t) { return d.time < t; });
        bool leaves = false;
        for (; it != due.end() && !leaves; ++it) {
            const Marker& marker = *it->marker;
            const double t = it->time;
            if (t > duration || t > LevelExplorer::LONGEST_TIMELINE) break;
            decide();
            fired.insert(&marker);
            const auto& type = typeid(marker);
            if (type == typeid(ChoiceMarker)) {
                // The scene stops just behind the choice; an option jumps or resumes from there.
                const auto& options = static_cast<const ChoiceMarker&>(marker).Options();
                const double behind = std::min(t + static_cast<double>(ChoiceScenario::FREEZE_OFFSET), duration);
                for (std::size_t i = 0; i < options.size(); ++i) {
                    const Via via{&marker, static_cast<int>(i)};
                    const auto& jump = options[i].Jump();
                    if (jump && jump->CanJump()) land(*jump->Timeline(), static_cast<double>(jump->GetTime()), via);
                    else land(timeline, behind, via);
                }
                if (options.empty()) stuck.push_back({PlaceOf(&marker), "the level cannot end: the choice at " + Seconds(t) + " of timeline " +
                                                                             Quoted(timeline.Name()) + " has no option to pick"});
                leaves = true;
            } else if (type == typeid(JumpMarker)) {
                const auto& jump = static_cast<const JumpMarker&>(marker).Jump();
                if (jump && jump->CanJump()) {
                    land(*jump->Timeline(), static_cast<double>(jump->GetTime()), Via{&marker, -1});
                    leaves = true;
                }
            } else if (type == typeid(GameOverMarker)) {
                if (pending == Pending::None) { // a game over after the end changes nothing
                    gameOver = static_cast<const GameOverMarker*>(&marker);
                    pending = !checkpoint ? Pending::Lose : freeRevives_ ? Pending::Revive : Pending::ReviveOrLose;
                }
            } else if (type == typeid(WinMarker)) {
                if (pending != Pending::Won) {
                    ends = wins = true;
                    pending = Pending::Won;
                    gameOver = nullptr;
                }
            } else if (type == typeid(Checkpoint)) {
                checkpoint = static_cast<const Checkpoint*>(&marker);
            }
        }
        if (!leaves && loops_ && duration > 0 && duration <= LevelExplorer::LONGEST_TIMELINE) {
            // A looping director goes on from the start of the timeline.
            next.push_back({Add(Point{&timeline, 0, checkpoint, pending, gameOver}), Via{nullptr, -1, &timeline}});
        } else if (!leaves) {
            // Playback reaches the end of the timeline and the player stops there.
            if (pending == Pending::Won) {
                // The level was won already.
            } else if (pending != Pending::None) {
                decide();
            } else if (duration > LevelExplorer::LONGEST_TIMELINE) {
                stuck.push_back({PlaceOf(&timeline), "the level cannot end: timeline " + Quoted(timeline.Name()) + " plays for " + Seconds(duration) +
                                                         ", longer than a timeline plays (" + Seconds(LevelExplorer::LONGEST_TIMELINE) + ")"});
            } else {
                stuck.push_back({PlaceOf(&timeline), "the level cannot end: playback can run to the end of timeline " + Quoted(timeline.Name()) +
                                                         " (" + Seconds(duration) + ") with nothing there to end the level"});
            }
        }
        auto& node = nodes[static_cast<std::size_t>(n)];
        node.next = std::move(next);
        node.stuck = std::move(stuck);
        node.ends = ends;
        node.wins = wins;
    }

    // Which points can still reach an end of the level, and a win.
    void Settle() {
        std::vector<std::vector<int>> back(nodes.size());
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            for (const auto& e : nodes[n].next) back[static_cast<std::size_t>(e.to)].push_back(static_cast<int>(n));
        }
        auto spread = [&](std::vector<bool>& mark, auto seed) {
            mark.assign(nodes.size(), false);
            std::vector<int> work;
            for (std::size_t n = 0; n < nodes.size(); ++n) {
                if (seed(nodes[n])) {
                    mark[n] = true;
                    work.push_back(static_cast<int>(n));
                }
            }
            while (!work.empty()) {
                const int n = work.back();
                work.pop_back();
                for (int b : back[static_cast<std::size_t>(n)]) {
                    if (!mark[static_cast<std::size_t>(b)]) {
                        mark[static_cast<std::size_t>(b)] = true;
                        work.push_back(b);
                    }
                }
            }
        };
        spread(canEnd, [](const Node& node) { return node.ends; });
        spread(canWin, [](const Node& node) { return node.wins; });
    }

    bool freeRevives_;
    bool loops_;
    const LevelPlaces* places_;
    FiringOrder& firing_;
    std::unordered_map<Point, int, PointHash> index_;
    std::deque<int> queue_;
};

class Findings {
public:
    explicit Findings(std::string file) : file(std::move(file)) {}
    void Add(const std::string& place, const std::string& problem) {
        if (seen.insert(place + "\n" + problem).second) problems.emplace_back(file, place, problem);
    }
    std::vector<engine::ContentError> problems;

private:
    std::string file;
    std::set<std::string> seen;
};

// How plainly a move causes a loop, for naming one place per loop: a revive,
// a jump marker or a looping director moves by itself, an option is the player's.
int Plainness(const Via& via) {
    if (dynamic_cast<const GameOverMarker*>(via.marker)) return 0;
    if (via.wraps || dynamic_cast<const JumpMarker*>(via.marker)) return 1;
    return via.option >= 0 ? 2 : 3;
}

// The plays that can never end: points from which no choice, revive or
// refusal leads to a win or a loss. Each place where playback gets stuck is
// named; a loop that nothing leaves is named once, at its plainest move,
// unless it leads to a place already named.
std::vector<Finding> Endless(const Walk& walk) {
    std::vector<Finding> out;
    const auto& nodes = walk.nodes;
    std::vector<std::size_t> endless;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        if (walk.canEnd[n]) continue;
        endless.push_back(n);
        for (const auto& s : nodes[n].stuck) out.push_back(s);
    }
    // What each endless point reaches among the endless points.
    std::unordered_map<std::size_t, std::vector<bool>> reach;
    for (std::size_t n : endless) {
        auto& seen = reach[n];
        seen.assign(nodes.size(), false);
        std::vector<std::size_t> work;
        for (const auto& e : nodes[n].next) work.push_back(static_cast<std::size_t>(e.to));
        while (!work.empty()) {
            const std::size_t m = work.back();
            work.pop_back();
            if (seen[m] || walk.canEnd[m]) continue;
            seen[m] = true;
            for (const auto& e : nodes[m].next) work.push_back(static_cast<std::size_t>(e.to));
        }
    }
    std::vector<bool> named(nodes.size(), false);
    for (std::size_t n : endless) {
        if (named[n] || !reach[n][n]) continue;
        // The loop through n: the points that n reaches and that reach n.
        std::vector<std::size_t> loop;
        bool leadsToStuck = false;
        for (std::size_t m : endless) {
            if (m == n || (reach[n][m] && reach[m][n])) loop.push_back(m);
            if (reach[n][m] && !nodes[m].stuck.empty()) leadsToStuck = true;
        }
        for (std::size_t m : loop) named[m] = true;
        if (leadsToStuck) continue;
        const Edge* plainest = nullptr;
        for (std::size_t m : loop) {
            for (const auto& e : nodes[m].next) {
                const auto to = static_cast<std::size_t>(e.to);
                const bool inside = std::find(loop.begin(), loop.end(), to) != loop.end();
                if (inside && (!plainest || Plainness(e.via) < Plainness(plainest->via))) plainest = &e;
            }
        }
        if (!plainest) continue;
        const Point& target = nodes[static_cast<std::size_t>(plainest->to)].point;
        out.push_back({walk.PlaceOf(plainest->via), "the level cannot end: playback goes back to " + Seconds(target.time) + " of timeline " +
                                                         Quoted(target.timeline->Name()) +
                                                         " and comes round here again, with nothing on the way that can end the level"});
    }
    return out;
}

} // namespace

LevelExplorer::Report LevelExplorer::Explore(const engine::Scene& scene, const std::string& file) {
    const auto players = scene.FindComponents<LevelPlayer>();
    const auto components = scene.FindComponents<LevelComponent>();
    Report report;
    if (players.empty() && components.empty()) {
        report.problems.emplace_back(file, "/objects",
                                     "no object has a LevelPlayer or a LevelComponent: the level scene cannot be played, won or lost");
        return report;
    }
    auto merge = [&report](Report more) {
        report.states += more.states;
        for (auto& p : more.problems) report.problems.push_back(std::move(p));
    };
    for (const auto* player : players) merge(Explore(*player, file));
    for (const auto* component : components) merge(Explore(*component, file));
    return report;
}

LevelExplorer::Report LevelExplorer::Explore(const LevelPlayer& level, const std::string& file) {
    Findings findings(file);
    Report report;
    const LevelPlaces* places = level.m_places.get();
    const std::string levelPlace = places ? places->Of(&level) : std::string();
    const auto* director = level.m_director.Get();
    const auto start = director ? director->Asset() : nullptr;
    if (!start) {
        findings.Add(levelPlace, "the level cannot start: its director has no timeline to play");
        report.problems = std::move(findings.problems);
        return report;
    }

    FiringOrder firing;
    const bool loops = director->Wrap() == engine::timeline::WrapMode::Loop;
    Walk rewarded(false, loops, places, firing), freely(true, loops, places, firing);
    rewarded.Run(*start);
    freely.Run(*start);
    report.states = static_cast<int>(rewarded.nodes.size() + freely.nodes.size());

    if (!rewarded.canWin[0] && !freely.canWin[0]) findings.Add(levelPlace, "the level cannot be won: no play of it reaches a Win marker");
    // Free revives take away the refusal; what that alone makes endless is told apart.
    const auto endless = Endless(rewarded);
    for (const auto& f : endless) findings.Add(f.place, f.problem);
    if (endless.empty()) {
        for (const auto& f : Endless(freely)) findings.Add(f.place, f.problem + " (when revives are free)");
    }

    // Every marker the story dispatches should fire in some play; bookmarks are only landing places.
    std::vector<std::shared_ptr<TimelineAsset>> timelines = level.m_sceneTimelines.empty() ? level.m_timelines : level.m_sceneTimelines;
    for (const auto& timeline : timelines) {
        if (!timeline) continue;
        const double duration = std::max(0.0, timeline->Duration());
        const bool played = rewarded.played.count(timeline.get()) || freely.played.count(timeline.get());
        for (const auto& track : timeline->Tracks()) {
            if (track->Muted()) continue;
            for (const auto& marker : track->Markers()) {
                if (dynamic_cast<const Bookmark*>(marker.get())) continue;
                if (rewarded.fired.count(marker.get()) || freely.fired.count(marker.get())) continue;
                const double t = marker->Time();
                std::string why;
                if (!played) why = "no play reaches timeline " + Quoted(timeline->Name());
                else if (t > duration) why = "it lies after the end of its timeline (" + Seconds(duration) + ")";
                else if (t > LONGEST_TIMELINE) why = "it lies further in than a timeline plays (" + Seconds(LONGEST_TIMELINE) + ")";
                else why = "every play leaves the timeline, stops or ends before it";
                findings.Add(places ? places->Of(marker.get()) : std::string(),
                             "the " + TypeName(*marker) + " marker at " + Seconds(t) + " of timeline " + Quoted(timeline->Name()) +
                                 " never fires: " + why);
            }
        }
    }
    report.problems = std::move(findings.problems);
    return report;
}

LevelExplorer::Report LevelExplorer::Explore(const LevelComponent& level, const std::string& file) {
    // Pages play in order, and every choice page has an option that is not Bad (the
    // scene format sees to that), so a page-based level can always be won; it
    // cannot end when a cutscene never stops.
    Findings findings(file);
    Report report;
    const LevelPlaces* places = level.m_places.get();
    if (!level.m_level) return report;
    auto check = [&](const std::shared_ptr<TimelineAsset>& cutscene, const std::string& place) {
        if (!cutscene || cutscene->Duration() <= LONGEST_TIMELINE) return;
        findings.Add(place, "the level cannot end: cutscene " + Quoted(cutscene->Name()) + " plays for " + Seconds(cutscene->Duration()) +
                                ", longer than a timeline plays (" + Seconds(LONGEST_TIMELINE) + ")");
    };
    for (const auto& page : level.m_level->m_pages) {
        ++report.states;
        const std::string at = places ? places->Of(page.get()) : std::string();
        auto under = [&at](const std::string& member) { return at.empty() ? at : at + member; };
        if (auto* transition = dynamic_cast<const TransitionPage*>(page.get())) {
            check(transition->m_cutscene, under("/cutscene"));
        } else if (auto* choice = dynamic_cast<const ChoicePage*>(page.get())) {
            check(choice->m_intro, under("/intro"));
            for (std::size_t i = 0; i < choice->m_choiceOptions.size(); ++i) {
                if (choice->m_choiceOptions[i]) check(choice->m_choiceOptions[i]->m_cutScene, under("/options/" + std::to_string(i) + "/cutscene"));
            }
            check(choice->m_outro, under("/outro"));
        }
    }
    report.problems = std::move(findings.problems);
    return report;
}

} // namespace story
