/*
 * Checks how InertiaController swings a bone when the character that carries it moves, tilts or
 * stands still. Each test adds a controller to the fixture's character, runs one frame so that it
 * has a starting position, then moves the node and steps the engine. Results are read in two
 * places: the controller's own state, in its units, and the tail bone, where a unit shows as 10
 * degrees. Tests that loop over cases destroy the controller after each one, because the character
 * and skeleton are shared by all cases.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonData.h"
#include "motion/InertiaController.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using engine::skeleton::Bone;
using engine::skeleton::SkeletonComponent;
using motion::BoneConstants;
using motion::InertiaController;

namespace {

// A character with a tail hanging off its root; 0.016 s frames (16000 ticks, exact).
class InertiaFixture : public ::testing::Test {
protected:
    static constexpr double STEP = 0.016;

    InertiaFixture() {
        auto data = std::make_shared<skeleton::SkeletonData>("fox");
        data->AddBone("root");
        data->AddBone("tail", "root").x = 1;
        skeletonComponent.SetSkeletonData(data);
    }

    // The component is filled in right after it is added, so the caller must not step the engine
    // in between. The reference stays valid until the test destroys the controller.
    InertiaController& AddInertia(BoneConstants constants) {
        auto& inertia = character.AddComponent<InertiaController>();
        inertia.m_skeleton = Ref<skeleton::AnimatedSkeleton>(&skeletonComponent);
        inertia.m_bones.push_back(std::move(constants));
        return inertia;
    }
    Bone& Tail() { return *skeletonComponent.GetSkeleton()->FindBone("tail"); }

    // The order of these members matters: each one is initialised from the one before it, and the
    // constructor body already uses the last.
    Engine engine;
    Node& character = engine.Scenes().PersistentScene().CreateNode("Fox");
    SkeletonComponent& skeletonComponent = character.AddComponent<SkeletonComponent>();
};

TEST_F(InertiaFixture, MovingTheCharacterSwingsTheBoneByExactSteps) {
    auto& inertia = AddInertia(BoneConstants("tail"));
    engine.Step(STEP); // the first update only records where the tail is

    character.transform.localPosition = {1, 0, 0};
    engine.Step(STEP);
    // Forces see 0.016 x 100 = 1.6 s: movement (1, 0) / 1.6 / 0.2 = 3.125, damped by 0.1 to 2.8125,
    // integrated over 0.016 s to 0.045, shown as 10 degrees per unit.
    const auto& state = inertia.Bones().at(0);
    // The state is held by reference, so the checks after the second step read the new values
    // without fetching them again.
    EXPECT_NEAR(state.Rotation, 0.045f, 1e-6f);
    EXPECT_NEAR(state.AngularVelocity, 2.8125f, 1e-5f);
    EXPECT_NEAR(state.Position.x, 0.045f, 1e-6f);
    EXPECT_NEAR(Tail().rotation, 0.45f, 1e-5f);

    // The character stays where it is in this frame, so only the carried velocity and the spring
    // act.
    engine.Step(STEP);
    // Carried 2.8125, spring -0.045 x 1 x 1.6 = -0.072: (2.7405) x 0.9 = 2.46645 -> +0.0394632.
    EXPECT_NEAR(state.AngularVelocity, 2.46645f, 1e-5f);
    EXPECT_NEAR(state.Rotation, 0.0844632f, 1e-6f);
    EXPECT_NEAR(Tail().rotation, 0.844632f, 1e-4f);
}

TEST_F(InertiaFixture, SwingSettlesBackAfterTheCharacterStops) {
    auto& inertia = AddInertia(BoneConstants("tail"));
    engine.Step(STEP);
    for (int i = 1; i <= 10; ++i) {
        // Moves 0.1 units a frame and ends at x = 1.
        character.transform.localPosition = {0.1f * static_cast<float>(i), 0, 0};
        engine.Step(STEP);
    }
    const float swung = inertia.Bones()[0].Rotation;
    EXPECT_GT(swung, 0.1f);
    // 3000 frames are 48 s. The bone's tolerance below is ten times the state's, matching the 10
    // degrees per unit.
    for (int i = 0; i < 3000; ++i) engine.Step(STEP);
    EXPECT_NEAR(inertia.Bones()[0].Rotation, 0, 1e-3f);
    EXPECT_NEAR(Tail().rotation, 0, 1e-2f);
}

TEST_F(InertiaFixture, StandingStillFullDampingOrAFrozenSkeletonChangeNothing) {
    struct Case {
        const char* name;
        float damping;
        bool move;
        float timeScale;
    };
    // Each case removes one cause of swing: no movement, a damping factor of 1 - 1 = 0 that wipes
    // out the velocity, or a skeleton whose time does not run. The result must be exactly 0, not
    // just near it.
    for (const Case& c : {Case{"still", 0.1f, false, 1}, Case{"damping 1", 1, true, 1}, Case{"frozen", 0.1f, true, 0}}) {
        BoneConstants constants("tail");
        constants.m_damping = c.damping;
        auto& inertia = AddInertia(constants);
        skeletonComponent.SetTimeScale(c.timeScale);
        engine.Step(STEP);
        if (c.move) character.transform.localPosition = {2, 1, 0};
        for (int i = 0; i < 5; ++i) engine.Step(STEP);
        EXPECT_EQ(inertia.Bones()[0].Rotation, 0) << c.name;
        EXPECT_EQ(Tail().rotation, 0) << c.name;
        // The controller goes first, so that putting the character back does not count as a
        // movement.
        engine.DestroyImmediate(inertia);
        character.transform.localPosition = {};
        skeletonComponent.SetTimeScale(1);
    }
}

TEST_F(InertiaFixture, GravityTurnsATiltedBoneAndItSettlesAgainstTheSpring) {
    BoneConstants constants("tail");
    constants.m_gravity = 5;
    constants.m_damping = 0.2f;
    auto& inertia = AddInertia(constants);
    // Tilted by 30 degrees, the gravity torque (5 x sin 30) turns the tail further round.
    Tail().rotation = 30;
    engine.Step(STEP);
    engine.Step(STEP);
    EXPECT_GT(inertia.Bones()[0].AngularVelocity, 0);
    for (int i = 0; i < 4000; ++i) engine.Step(STEP);
    const float settled = Tail().rotation;
    for (int i = 0; i < 100; ++i) engine.Step(STEP);
    // Where the spring (1.6 x angle) balances the torque: about 2.6 simulated units, 56 degrees.
    EXPECT_NEAR(settled, 56, 1.5f);
    EXPECT_NEAR(Tail().rotation, settled, 1e-2f);
}

TEST_F(InertiaFixture, BadMassOrDivergingSpringKeepsNumbersFiniteAndIsReportedOnce) {
    struct Case {
        const char* name;
        float mass;
        float spring;
    };
    for (const Case& c : {Case{"zero mass", 0, 1}, Case{"negative mass", -1, 1}, Case{"diverging spring", 0.2f, 1.0e6f}}) {
        // A fresh capture for each case, made before the controller, so the count below covers
        // this case alone.
        LogCapture log;
        BoneConstants constants("tail");
        constants.m_mass = c.mass;
        constants.m_spring = c.spring;
        // With no damping the factor is 1 - 0 = 1, so nothing bleeds off a growing velocity.
        constants.m_damping = 0;
        auto& inertia = AddInertia(constants);
        engine.Step(STEP);
        for (int i = 0; i < 200; ++i) {
            character.transform.localPosition = {std::sin(static_cast<float>(i)), 0, 0};
            engine.Step(STEP);
        }
        EXPECT_TRUE(std::isfinite(Tail().rotation)) << c.name;
        EXPECT_TRUE(std::isfinite(inertia.Bones()[0].Rotation)) << c.name;
        // A huge value would still be finite, so the size is bounded as well.
        EXPECT_LT(std::abs(Tail().rotation), 1.0e5f) << c.name;
        EXPECT_EQ(log.Count(), 1) << c.name << ": " << log.Text();
        engine.DestroyImmediate(inertia);
        // The bone is shared by the cases, so its start pose is put back by hand. The character
        // may stay where it is, as the next controller first records its position.
        Tail().rotation = 0;
        Tail().x = 1;
    }
}

} // namespace
