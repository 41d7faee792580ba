/*
 * Steps an engine by fixed amounts and checks which markers a timeline player reports, in what
 * order and at what time. The fixture puts a player and a recording receiver on one node and gives
 * the player a two-second asset with one marker track. Tests add markers, start playback and step
 * frames, then compare the receiver's log with the markers those frames passed. To act in the
 * middle of a frame, a test sets the receiver's action, which runs inside the notification and may
 * pause, jump, switch, stop or even destroy the player.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/timeline/INotificationReceiver.h"
#include "engine/timeline/Marker.h"
#include "engine/timeline/MarkerTrack.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::timeline;

namespace {

// A marker that knows its name, so the log reads like the timeline.
class NamedMarker : public Marker {
public:
    explicit NamedMarker(std::string name) : name(std::move(name)) {}
    std::string name;
};

// A second marker type, so one track can be shown to hold mixed types.
class OtherMarker : public NamedMarker {
public:
    using NamedMarker::NamedMarker;
};

// Logs every notification as "name@time" and lets a test act inside it.
class Receiver : public Component, public INotificationReceiver {
public:
    std::vector<std::string> log;
    std::vector<Object*> contexts;
    std::function<void(TimelinePlayer&, NamedMarker&)> action;

    // The cast to a reference throws std::bad_cast for any other marker type, so tests using this
    // receiver must add NamedMarker or a type derived from it.
    void OnNotify(TimelinePlayer& origin, Marker& marker, Object* context) override {
        auto& named = dynamic_cast<NamedMarker&>(marker);
        // The time comes from the player, not from the marker, so the log also proves that the
        // player stands at the marker's time while it notifies. The text is cut, not rounded: 0.3
        // prints as "0.300000" and is kept as "0.30".
        log.push_back(named.name + "@" + std::to_string(origin.Time()).substr(0, 4));
        // Grows in step with the log, so contexts[i] belongs to log[i].
        contexts.push_back(context);
        // Runs last because the action may destroy the player: the entry is already recorded, and
        // origin isn't used afterwards.
        if (action) action(origin, named);
    }
};

class TimelinePlayerTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse. The node and player need the
    // engine, and the two subscriptions come last because their callbacks write into events.
    Engine engine;
    Node& node = engine.Scenes().PersistentScene().CreateNode("Director");
    TimelinePlayer& player = node.AddComponent<TimelinePlayer>();
    Receiver& receiver = node.AddComponent<Receiver>();
    std::shared_ptr<TimelineAsset> asset = TimelineAsset::Create("intro", 2.0);
    std::shared_ptr<MarkerTrack> markers = asset->AddTrack<MarkerTrack>("Markers");
    std::vector<std::string> events;
    Subscription started = player.Started.Subscribe([this](TimelinePlayer&) { events.push_back("started"); });
    Subscription stopped = player.Stopped.Subscribe([this](TimelinePlayer&) { events.push_back("stopped"); });

    TimelinePlayerTest() {
        // The subscriptions already exist here, so tests that compare events exactly also rely on
        // this call raising neither event.
        player.SetAsset(asset);
        player.AddNotificationReceiver(Ref<INotificationReceiver>(&receiver));
    }
    void Mark(double time, const std::string& name) { markers->AddMarker<NamedMarker>(time, name); }
    // A quarter second is exact in binary, so summed steps carry no rounding error and times can
    // be compared with EXPECT_EQ.
    void Frames(int n, double step = 0.25) {
        for (int i = 0; i < n; ++i) engine.Step(step);
    }
};

TEST_F(TimelinePlayerTest, MarkersFireOnceEachInTimeOrderAcrossTracksAndTheEndHoldsAndStops) {
    auto second = asset->AddTrack<MarkerTrack>("More");
    // Added before b1 but on the later track. The expected order b1, b2 shows that equal times
    // across tracks follow the order of the tracks, not the order of adding.
    second->AddMarker<NamedMarker>(0.5, "b2");
    Mark(0.5, "b1");
    Mark(0.0, "start");
    Mark(0.3, "a");
    Mark(2.0, "end");
    player.Play();
    EXPECT_TRUE(receiver.log.empty()) << "markers fire from the frame loop, not inside Play";
    // The first frame covers 0 to 0.25 and includes its starting point; otherwise a marker at 0.0
    // could never fire.
    Frames(1);
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"start@0.00"}));
    // Covers 0.25 to 0.5 with the end included: it passes 0.3 on the way and lands on both markers
    // at 0.5.
    Frames(1);
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"start@0.00", "a@0.30", "b1@0.50", "b2@0.50"}));
    Frames(5); // up to 1.75
    EXPECT_EQ(receiver.log.size(), 4u);
    EXPECT_TRUE(player.IsPlaying());
    Frames(1); // reaches 2.0 exactly
    EXPECT_EQ(receiver.log.back(), "end@2.00");
    EXPECT_EQ(player.State(), PlayState::Stopped);
    // Reaching the end also rewinds, so a plain Play would start from 0 again.
    EXPECT_EQ(player.Time(), 0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "stopped"}));
    Frames(4);
    EXPECT_EQ(receiver.log.size(), 5u) << "a stopped player fires nothing";
    // 1.5 plus two steps gives 2.0, so only "end" is passed and the log grows from 5 to 6.
    player.SetTime(1.5);
    player.Play();
    Frames(2);
    EXPECT_EQ(receiver.log.back(), "end@2.00") << "a time set while stopped is where play starts";
    EXPECT_EQ(receiver.log.size(), 6u);
}

TEST_F(TimelinePlayerTest, AJumpFiresNothingSkippedAndMarkersFireAgainWhenPassedAgain) {
    Mark(0.5, "a");
    Mark(1.0, "b");
    Mark(1.5, "c");
    player.Play();
    Frames(3); // 0 -> 0.75
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"a@0.50"}));
    player.SetTime(1.25); // skips b
    Frames(1);            // 1.25 -> 1.5
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"a@0.50", "c@1.50"}));
    player.SetTime(0.25); // a rewind
    Frames(2);            // 0.25 -> 0.75
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"a@0.50", "c@1.50", "a@0.50"}));
    // A marker exactly at the landing time fires once playback goes on from there.
    player.SetTime(1.0);
    // Covers 1.0 to 1.25, with the landing time included as at the start of a play.
    Frames(1);
    EXPECT_EQ(receiver.log.back(), "b@1.00");
    Frames(1);
    EXPECT_EQ(receiver.log.back(), "c@1.50");
    // The single entry comes from the landing at 1.0. The first jump, from 0.75 to 1.25, left
    // none.
    EXPECT_EQ(std::count(receiver.log.begin(), receiver.log.end(), "b@1.00"), 1);
}

TEST_F(TimelinePlayerTest, AMarkerThatPausesThePlayerDoesNotFireAgainOnResumeButItsNeighbourAtTheSameTimeDoes) {
    Mark(0.5, "pause");
    Mark(0.5, "same time");
    Mark(0.6, "later");
    receiver.action = [](TimelinePlayer& p, NamedMarker& m) {
        if (m.name == "pause") p.Pause();
    };
    player.Play();
    // The second frame reaches 0.5 and is cut short by the pause: "same time" is still pending,
    // and the third frame moves nothing.
    Frames(3);
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"pause@0.50"}));
    EXPECT_EQ(player.State(), PlayState::Paused);
    EXPECT_EQ(player.Time(), 0.5);
    Frames(2);
    EXPECT_EQ(receiver.log.size(), 1u);
    player.Resume();
    // Covers 0.5 to 0.75. The player has to remember which markers at 0.5 it has already reported,
    // since time alone can't tell "pause" from "same time".
    Frames(1);
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"pause@0.50", "same time@0.50", "later@0.60"}));
}

TEST_F(TimelinePlayerTest, AJumpInsideANotificationDropsTheRestOfTheFrameAndGoesOnFromTheLanding) {
    // Like a choice: stand just behind the marker and freeze; then like a branch: jump elsewhere.
    Mark(0.25, "choice");
    Mark(0.375, "must not fire");
    Mark(1.5, "branch");
    receiver.action = [](TimelinePlayer& p, NamedMarker& m) {
        if (m.name == "choice") {
            // Lands at 0.25 + 0.5 = 0.75, beyond the marker at 0.375, which must stay silent
            // although time has moved past it.
            p.SetTime(m.Time() + 0.5);
            p.Evaluate();
        }
    };
    player.Play();
    Frames(1); // 0 -> 0.25: the choice is at the frame's end
    Frames(1); // nothing (already fired)
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"choice@0.25"}));
    // The second frame ran from the landing, 0.75 + 0.25, and not from the marker's own time.
    EXPECT_EQ(player.Time(), 1.0);
    Frames(2); // 1.0 -> 1.5
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"choice@0.25", "branch@1.50"}));

    // Switching to another timeline from inside a notification plays the new one from its start.
    auto other = TimelineAsset::Create("other", 1.0);
    other->AddTrack<MarkerTrack>("Markers")->AddMarker<NamedMarker>(0.0, "other start");
    receiver.action = [&](TimelinePlayer& p, NamedMarker& m) {
        if (m.name == "branch") p.Play(other);
    };
    player.Play(asset);
    // One step from here reaches "branch" at 1.5, whose action then switches the asset in the
    // middle of that frame.
    player.SetTime(1.25);
    Frames(1);
    EXPECT_EQ(player.Asset(), other);
    Frames(1);
    EXPECT_EQ(receiver.log.back(), "other start@0.00");
    EXPECT_EQ(events, (std::vector<std::string>{"started", "started", "started"}))
        << "each Play raises Started, a switch raises no Stopped";
}

TEST_F(TimelinePlayerTest, StoppingInsideANotificationIsSafe) {
    Mark(0.25, "stop");
    Mark(0.5, "after");
    receiver.action = [](TimelinePlayer& p, NamedMarker& m) {
        if (m.name == "stop") p.Stop();
    };
    player.Play();
    // Three frames would reach 0.75, so "after" at 0.5 would show up if playback had gone on.
    Frames(3);
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"stop@0.25"}));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "stopped"}));
}

TEST_F(TimelinePlayerTest, DestroyingThePlayerInsideANotificationEndsPlaybackSafely) {
    // The player under test sits on its own node, so destroying that node leaves the receiver and
    // its log alive.
    Node& stage = engine.Scenes().PersistentScene().CreateNode("Stage");
    auto& own = stage.AddComponent<TimelinePlayer>();
    own.AddNotificationReceiver(Ref<INotificationReceiver>(&receiver));
    Mark(0.25, "leave");
    // Shares the time of "leave", so it would be next in the same frame if the player carried on
    // after its own destruction.
    Mark(0.25, "same frame");
    receiver.action = [&](TimelinePlayer&, NamedMarker& m) {
        if (m.name == "leave") engine.DestroyImmediate(stage);
    };
    own.Play(asset);
    Frames(2);
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"leave@0.25"}));
}

TEST_F(TimelinePlayerTest, PlaybackRunsOnScaledGameTimeUnlessToldOtherwise) {
    Mark(0.5, "a");
    player.Play();
    engine.SetTimeScale(0);
    // Eight steps are two seconds of real time, enough to finish the timeline if the scale were
    // ignored.
    Frames(8);
    EXPECT_EQ(player.Time(), 0.0);
    EXPECT_TRUE(receiver.log.empty());
    engine.SetTimeScale(2);
    // One step of 0.25 at scale 2 moves the player by 0.5, straight onto the marker.
    Frames(1);
    EXPECT_EQ(player.Time(), 0.5);
    EXPECT_EQ(receiver.log.size(), 1u);
    engine.SetTimeScale(0);
    player.SetUseUnscaledTime(true);
    // The scale is still 0, so the move from 0.5 to 0.75 can only come from unscaled time.
    Frames(1);
    EXPECT_EQ(player.Time(), 0.75);
}

TEST_F(TimelinePlayerTest, ALoopingTimelineFiresItsMarkersOnEveryLap) {
    player.SetWrap(WrapMode::Loop);
    Mark(0.5, "a");
    player.Play();
    Frames(12); // 3 s: laps 0-2 and 2-3
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"a@0.50", "a@0.50"}));
    // Three seconds less one full lap of two. The marker was passed at 0.5 and again at 2.5 in
    // total time.
    EXPECT_EQ(player.Time(), 1.0);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(TimelinePlayerTest, ReceiversGetTheContextOfTheMarkersTrackAndGoneOnesAreSkipped) {
    auto bound = asset->AddTrack<MarkerTrack>("Bound");
    bound->AddMarker<NamedMarker>(0.25, "bound");
    Node& actor = engine.Scenes().PersistentScene().CreateNode("Actor");
    player.SetBinding(*bound, Ref<Object>(&actor));
    // A receiver on the bound object hears its track's markers.
    auto& onActor = actor.AddComponent<Receiver>();
    // A receiver that is a plain shared object, and one that goes away.
    auto shared = std::make_shared<Receiver>();
    // Handed over as a weak pointer, so the local shared pointer has to stay alive for this
    // receiver to be notified.
    player.AddNotificationReceiver(std::weak_ptr<INotificationReceiver>(shared));
    Node& temp = engine.Scenes().PersistentScene().CreateNode("Temp");
    auto& gone = temp.AddComponent<Receiver>();
    player.AddNotificationReceiver(Ref<INotificationReceiver>(&gone));
    player.AddNotificationReceiver(Ref<INotificationReceiver>(&receiver)); // twice keeps one
    engine.DestroyImmediate(temp);

    player.Play();
    Frames(1);
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"bound@0.25"}));
    ASSERT_EQ(receiver.contexts.size(), 1u);
    EXPECT_EQ(receiver.contexts[0], &actor);
    // This receiver was never added to the player. It is reached only because it sits on the
    // object bound to the marker's track.
    EXPECT_EQ(onActor.log, (std::vector<std::string>{"bound@0.25"}));
    EXPECT_EQ(shared->log, (std::vector<std::string>{"bound@0.25"}));

    // Once the bound object is gone the marker still fires, without a context.
    engine.DestroyImmediate(actor);
    // Playback is still running at 0.25, so going back to 0 lets the next frame pass the same
    // marker again.
    player.SetTime(0);
    Frames(1);
    ASSERT_EQ(receiver.contexts.size(), 2u);
    EXPECT_EQ(receiver.contexts[1], nullptr);
}

TEST(MarkerTest, AMarkerKnowsItsTrackAndTimelineAndTracksStaySortedByTime) {
    // The negative duration means none is set, so Duration() follows the last marker, here 3.0.
    auto asset = TimelineAsset::Create("level", -1);
    auto track = asset->AddTrack<MarkerTrack>("Markers");
    auto late = track->AddMarker<OtherMarker>(3.0, "late");
    auto early = track->AddMarker<NamedMarker>(1.0, "early");
    EXPECT_EQ(late->ParentTrack(), track);
    EXPECT_EQ(late->ParentTimeline(), asset);
    EXPECT_EQ(track->Markers().front(), early);
    EXPECT_EQ(asset->Duration(), 3.0) << "a timeline without a set duration ends with its content";
    // Moving a marker has to re-sort its track: 4.0 now lies behind "late" at 3.0.
    early->SetTime(4.0);
    EXPECT_EQ(track->Markers().back(), early);
    EXPECT_EQ(asset->GetMarkerTrack(), track.get());
    EXPECT_EQ(asset->FindTrack("Markers"), track.get());
    std::weak_ptr<TimelineAsset> weak = asset;
    // Both handles have to go, leaving only the markers held by the test. A marker therefore must
    // not keep its timeline alive.
    asset.reset();
    track.reset();
    EXPECT_EQ(late->ParentTimeline(), nullptr) << "a marker outliving its timeline reads as detached";
}

} // namespace
