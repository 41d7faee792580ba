/*
 * Plays timelines with animation, clip and skeleton tracks on real nodes and checks what the bound
 * objects and clip behaviours see after each step. A test adds a track to the asset, fills it with
 * keys or clips, ties it to an object with SetBinding where it needs one, then calls Play and
 * steps frames. Clip tests use small clip and behaviour classes that write start, weight and stop
 * lines into one shared log, whose order is then compared. The last test needs no player and
 * checks only how marker tracks sort and own their markers.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/ClipBehaviour.h"
#include "engine/timeline/ClipTrack.h"
#include "engine/timeline/Marker.h"
#include "engine/timeline/MarkerTrack.h"
#include "engine/timeline/SkeletonTrack.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::timeline;

namespace {

class TracksTest : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene = engine.Scenes().PersistentScene();
    // No asset is set here, so tests pass theirs to Play.
    TimelinePlayer& player = scene.CreateNode("Director").AddComponent<TimelinePlayer>();
    std::shared_ptr<TimelineAsset> asset = TimelineAsset::Create("scene", 2.0);

    void Frames(int n, double step = 0.25) {
        for (int i = 0; i < n; ++i) engine.Step(step);
    }
};

TEST_F(TracksTest, AnimationTracksKeyTheBoundObjectsPropertiesAndSkipItOnceGone) {
    Node& hero = scene.CreateNode("Hero");
    auto& image = hero.AddComponent<ui::Image>();
    image.GetRectTransform();
    auto open = ui::MakeSprite("eyes_open"), shut = ui::MakeSprite("eyes_shut");
    auto track = asset->AddTrack<AnimationTrack>("Hero");
    track->KeyPosition(0, {0, 0, 0});
    // Without a mode given, keys blend linearly: at 0.5 the position is half of (8, -4), which is
    // (4, -2).
    track->KeyPosition(1, {8, -4, 0});
    // A Step key holds its value until the next one, so the rotation is still 0 at 0.5 and turns
    // to 90 only at 1.0.
    track->KeyRotation(0, 0, Interpolation::Step);
    track->KeyRotation(1, 90, Interpolation::Step);
    track->KeyOpacity(0, 0);
    track->KeyOpacity(0.5, 1);
    track->KeySprite(0, open);
    // Sprites can't be blended, so "open" stays until the frame that reaches 0.75.
    track->KeySprite(0.75, shut);
    player.SetBinding(*track, Ref<Object>(&hero));
    player.Play(asset);
    Frames(2); // 0.5
    EXPECT_EQ(image.GetRectTransform().AnchoredPosition(), Vec2(4, -2)) << "UI objects move by their anchored position";
    EXPECT_EQ(hero.transform.localRotation, 0.0f);
    EXPECT_EQ(image.Alpha(), 1.0f);
    EXPECT_EQ(image.GetSprite(), open);
    Frames(1); // 0.75
    EXPECT_EQ(image.GetSprite(), shut);
    Frames(1); // 1.0
    EXPECT_EQ(hero.transform.localRotation, 90.0f);
    EXPECT_EQ(image.GetRectTransform().AnchoredPosition(), Vec2(8, -4));

    // The track stays bound and playback is only at 1.0, so the next two frames still evaluate it.
    engine.DestroyImmediate(hero);
    Frames(2); // must not touch the destroyed object
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(TracksTest, ActiveKeysSwitchTheNodeAndSmoothKeysEase) {
    Node& prop = scene.CreateNode("Prop");
    auto track = asset->AddTrack<AnimationTrack>("Prop");
    track->KeyActive(0, false);
    track->KeyActive(1, true);
    // The easing of a stretch comes from the key it starts at, so the key at 1 needs no mode of
    // its own.
    track->KeyScale(0, {1, 1, 1}, Interpolation::Smooth);
    track->KeyScale(1, {3, 3, 1});
    player.SetBinding(*track, Ref<Object>(&prop));
    player.Play(asset);
    Frames(1);
    EXPECT_FALSE(prop.ActiveSelf());
    // 3 * 0.25² - 2 * 0.25³ = 0.15625, which puts the scale at 1.3125. The node is inactive at
    // this time, so its other keys are applied all the same.
    EXPECT_NEAR(prop.transform.localScale.x, 1 + 2 * 0.15625f, 1e-6f); // smoothstep(0.25)
    Frames(3);
    EXPECT_TRUE(prop.ActiveSelf());
    EXPECT_EQ(prop.transform.localScale.x, 3.0f);
}

// Records what a clip behaviour is told.
struct ClipLog {
    std::vector<std::string> lines;
};

class LoggingBehaviour : public ClipBehaviour {
public:
    LoggingBehaviour(ClipLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    // The local time counts from the clip's own start, so a clip placed at 0.25 and first seen at
    // 0.25 logs 0.00.
    void OnClipStart(const ClipFrame& f) override { log_.lines.push_back(name_ + " start " + Num(f.localTime)); }
    void ProcessFrame(const ClipFrame& f) override { log_.lines.push_back(name_ + " w" + Num(f.weight)); }
    void OnClipStop(const ClipFrame& f) override { log_.lines.push_back(name_ + " stop " + Num(f.localTime)); }
    Object* handedOver = nullptr;

private:
    static std::string Num(double v) { return std::to_string(v).substr(0, 4); }
    // Not owned. Each test gets its clip stopped before its local log goes out of scope, because a
    // later stop line would be written through a dangling reference.
    ClipLog& log_;
    std::string name_;
};

class LoggingClip : public Clip {
public:
    // The base takes only the times, so the name is set in the body and read back when a behaviour
    // is made.
    LoggingClip(double start, double duration, ClipLog& log, std::string name) : Clip(start, duration), log_(log) { SetName(std::move(name)); }
    // Builds a new behaviour for the caller to own. The method is const yet can pass on a writable
    // log, because constness doesn't reach through a reference member.
    std::unique_ptr<ClipBehaviour> CreateBehaviour(TimelinePlayer&, Object*) const override {
        return std::make_unique<LoggingBehaviour>(log_, Name());
    }

private:
    ClipLog& log_;
};

// Hands its bound object to the behaviours when a play starts, as a camera track would.
class HandingTrack : public ClipTrack {
public:
    using ClipTrack::ClipTrack;
    void OnGraphStart(TimelinePlayer&, Object* binding, const std::vector<ClipBehaviour*>& behaviours) const override {
        // The cast is unchecked, so this track may hold only clips that create a LoggingBehaviour.
        for (auto* b : behaviours) static_cast<LoggingBehaviour*>(b)->handedOver = binding;
        handed = binding;
        ++starts;
    }
    // Mutable because OnGraphStart is const but has to record its call.
    mutable int starts = 0;
    mutable Object* handed = nullptr;
};

TEST_F(TracksTest, ClipBehavioursStartProcessWithTheirBlendWeightAndStop) {
    ClipLog log;
    auto track = asset->AddTrack<HandingTrack>("Camera");
    // Occupies 0.25 to 1.25 on the timeline, with half a second of easing at both ends and full
    // weight only at the middle, 0.75.
    auto clip = track->AddClip<LoggingClip>(0.25, 1.0, log, "frame");
    clip->SetEaseIn(0.5);
    clip->SetEaseOut(0.5);
    Node& camera = scene.CreateNode("Camera");
    player.SetBinding(*track, Ref<Object>(&camera));
    player.Play(asset);
    // Checked before any frame has run: the track's start hook is called inside Play itself.
    EXPECT_EQ(track->starts, 1);
    EXPECT_EQ(track->handed, &camera);
    Frames(5); // 0.25 .. 1.25
    // Weights at 0.25, 0.5, 0.75 and 1.0 are 0, 0.25 / 0.5, 1 and 0.25 / 0.5. At 1.25 the clip's
    // end is reached, so that frame logs only the stop and no weight.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"frame start 0.00", "frame w0.00", "frame w0.50", "frame w1.00", "frame w0.50",
                                                   "frame stop 1.00"}));
}

TEST_F(TracksTest, PausingStopsPlayingClipsAndResumingStartsThemAgain) {
    ClipLog log;
    auto track = asset->AddTrack<ClipTrack>("Effects");
    track->AddClip<LoggingClip>(0, 2.0, log, "fx");
    player.Play(asset);
    // The clip begins at 0 but is first evaluated after this step, hence "start 0.25".
    Frames(1);
    player.Pause();
    // Paused frames add no lines, neither weights nor a second stop.
    Frames(2);
    player.Resume();
    Frames(1);
    player.Play(TimelineAsset::Create("next", 1.0)); // switching stops the old play's clips
    EXPECT_EQ(log.lines, (std::vector<std::string>{"fx start 0.25", "fx w1.00", "fx stop 0.25", "fx start 0.50", "fx w1.00",
                                                   "fx stop 0.50"}));
}

TEST_F(TracksTest, ClipsOfATrackWhoseObjectIsGoneStopAndStayStopped) {
    ClipLog log;
    auto track = asset->AddTrack<ClipTrack>("Camera");
    track->AddClip<LoggingClip>(0, 2.0, log, "frame");
    Node& camera = scene.CreateNode("Camera");
    player.SetBinding(*track, Ref<Object>(&camera));
    player.Play(asset);
    Frames(1);
    engine.DestroyImmediate(camera);
    // The first frame, at 0.50, stops the clip. The second must add nothing, although time is
    // still inside the clip.
    Frames(2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"frame start 0.25", "frame w1.00", "frame stop 0.50"}));
}

// The keys of "idle" end at 1 and those of "wave" at 2, so the track times checked below stay
// within the range of "wave".
std::shared_ptr<skeleton::SkeletonData> TwoAnimations() {
    auto data = std::make_shared<skeleton::SkeletonData>("hero");
    data->AddBone("root");
    data->AddAnimation("idle").KeyRotate(0, 0, 0);
    data->FindAnimation("idle")->KeyRotate(0, 1, 10);
    data->AddAnimation("wave").KeyRotate(0, 0, 0);
    data->FindAnimation("wave")->KeyRotate(0, 2, 90);
    return data;
}

TEST_F(TracksTest, SkeletonTracksStartAnimationsByNameAndComeBackInStepAfterAJump) {
    Node& hero = scene.CreateNode("Hero");
    auto& skeleton = hero.AddComponent<skeleton::SkeletonComponent>();
    skeleton.SetSkeletonData(TwoAnimations());
    auto track = asset->AddTrack<SkeletonTrack>("Hero");
    track->AddClip(0, 1, "idle");
    track->AddClip(1, 1, "wave", false, 0, 0);
    player.SetBinding(*track, Ref<Object>(&hero));
    player.Play(asset);
    Frames(1);
    auto* state = skeleton.GetAnimationState();
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(state->GetCurrent(0)->GetAnimation()->Name(), "idle");
    // Five steps in all. The second clip begins at 1.0, so its animation has run for 0.25.
    Frames(4); // 1.25: wave started at 1.0
    EXPECT_EQ(state->GetCurrent(0)->GetAnimation()->Name(), "wave");
    EXPECT_FLOAT_EQ(state->GetCurrent(0)->TrackTime(), 0.25f);
    player.SetTime(1.75);
    // Applies the new time without stepping the engine, so the expected 1.75 - 1.0 = 0.75 contains
    // no frame time.
    player.Evaluate();
    EXPECT_FLOAT_EQ(state->GetCurrent(0)->TrackTime(), 0.75f) << "a jump inside the clip moves the animation with it";
    // Reaches 2.0, the end of both clip and asset, and the animation still gets its full last
    // quarter second.
    Frames(1);
    EXPECT_FLOAT_EQ(state->GetCurrent(0)->TrackTime(), 1.0f);
}

TEST_F(TracksTest, AClipNamingAnAnimationTheSkeletonLacksPlaysNothingAndIsReportedOnce) {
    // Declared first, so it is already capturing when the track reports the missing name.
    LogCapture log;
    Node& hero = scene.CreateNode("Hero");
    auto& skeleton = hero.AddComponent<skeleton::SkeletonComponent>();
    skeleton.SetSkeletonData(TwoAnimations());
    auto track = asset->AddTrack<SkeletonTrack>("Hero");
    track->AddClip(0, 2, "wavee");
    player.SetBinding(*track, Ref<Object>(&hero));
    player.Play(asset);
    Frames(2);
    player.SetTime(0.25); // passing the clip again
    // Evaluates the clip again after the rewind. The count stays at 1, so the report isn't
    // repeated on a second pass.
    Frames(2);
    EXPECT_FALSE(skeleton.GetAnimationState()->GetCurrent(0));
    EXPECT_EQ(log.Count(), 1) << log.Text();
    EXPECT_NE(log.Text().find("Timeline 'scene' track 'Hero': the skeleton has no animation 'wavee'"), std::string::npos) << log.Text();
}

} // namespace

TEST(TrackMarkers, StaySortedByTimeWithEqualTimesInTheOrderAdded) {
    auto asset = TimelineAsset::Create("level");
    auto track = asset->AddTrack<MarkerTrack>("Markers");
    auto other = asset->AddTrack<MarkerTrack>("Other");
    std::vector<std::shared_ptr<Marker>> added;
    for (double t : {1.0, 3.0, 2.0, 3.0, 0.5, 2.0}) added.push_back(track->AddMarker<Marker>(t));
    // It must not change places either: placed anew, it would end up behind added[3], which has
    // the same time of 3.0.
    track->AddMarker(added[1]); // again: no second copy
    // By time: 0.5, 1.0, 2.0, 2.0, 3.0, 3.0. Within each pair the lower index was added first and
    // stays in front.
    const std::vector<std::shared_ptr<Marker>> expected = {added[4], added[0], added[2], added[5], added[1], added[3]};
    EXPECT_EQ(track->Markers(), expected);

    // A marker belongs to one track at a time, so adding it here takes it out of the first,
    // leaving five of six.
    other->AddMarker(added[0]); // moves
    EXPECT_EQ(track->Markers().size(), 5u);
    EXPECT_EQ(added[0]->ParentTrack(), other);
    // The marker at 0.5 was first in the track. The new time has to carry it past the one
    // remaining at 3.0.
    added[4]->SetTime(5.0);
    EXPECT_EQ(track->Markers().back(), added[4]);
}
