/*
 * Drives a one-bone skeleton with a one-second loop to check two components that work on its
 * animation: one passes a named event on to the scene, the other holds the animation still. Both
 * need the skeleton and its running track to exist first, then their own fields, and then a frame
 * of zero length that starts them without moving time.
 */
#include "tests/monetisation/RegionalFixture.h"

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/TrackEntry.h"
#include "regional/SkeletonEventCallbacks.h"
#include "regional/SkeletonFreezeAnimation.h"

using namespace regional;

namespace {

// A one-bone skeleton whose looping animation fires "blink" and "step" each second.
constexpr const char* SKELETON = R"({
  "name": "blinker",
  "bones": [ { "name": "root" } ],
  "events": { "blink": {}, "step": {} },
  "animations": { "Idle": { "duration": 1, "events": [ { "time": 0.25, "name": "step" }, { "time": 0.5, "name": "blink" } ] } }
})";

struct SkeletonBehavioursTest : RegionalFixture {
    // The order matters: the animation state is asked for "Idle" on track 0, which exists once the
    // parsed data is set. The track loops, so its events come back on each lap.
    engine::skeleton::SkeletonComponent& MakeSkeleton(engine::Node& node) {
        auto& skeleton = node.AddComponent<engine::skeleton::SkeletonComponent>();
        skeleton.SetSkeletonData(engine::skeleton::SkeletonJson::Parse(SKELETON, "blinker.json"));
        skeleton.GetAnimationState()->SetAnimation(0, "Idle", true);
        return skeleton;
    }
};

} // namespace

TEST_F(SkeletonBehavioursTest, OnlyTheNamedSkeletonEventRaisesTheSceneEvent) {
    auto& node = engine.Scenes().PersistentScene().CreateNode("Hero");
    auto& skeleton = MakeSkeleton(node);
    auto& callbacks = node.AddComponent<SkeletonEventCallbacks>();
    callbacks.m_animation = engine::Ref<engine::skeleton::AnimatedSkeleton>(&skeleton);
    callbacks.m_eventName = "blink";
    int raised = 0;
    auto subscription = callbacks.m_onEvent.Subscribe([&] { ++raised; });
    engine.Step(0);
    // Twelve quarter seconds are three laps, with "blink" at 0.5, 1.5 and 2.5 seconds. If "step"
    // got through as well, the count would be 6.
    for (int i = 0; i < 12; ++i) engine.Step(0.25); // three laps
    EXPECT_EQ(raised, 3);
}

TEST_F(SkeletonBehavioursTest, AFrozenAnimationStandsStillFromTheStart) {
    for (bool freeze : {true, false}) {
        SCOPED_TRACE(freeze);
        auto& node = engine.Scenes().PersistentScene().CreateNode("Hero");
        auto& skeleton = MakeSkeleton(node);
        // Set before the first frame, because the flag is read when the component starts.
        node.AddComponent<SkeletonFreezeAnimation>().m_freezeAtStart = freeze;
        engine.Step(0);
        for (int i = 0; i < 3; ++i) engine.Step(0.25);
        auto entry = skeleton.GetAnimationState()->GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->TimeScale(), freeze ? 0.0f : 1.0f);
        // Left running, the track stands at 0.75 after three quarter seconds, still inside the
        // first lap; frozen, it is exactly 0.
        EXPECT_EQ(entry->TrackTime() == 0.0f, freeze);
        engine.DestroyImmediate(node);
    }
}
