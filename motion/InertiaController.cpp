/*
 * Runs a small simulation for each configured bone on top of the animated pose. Start builds the
 * list of forces and subscribes to two skeleton events: a rebuild looks the bones up by name and
 * puts their states at rest, and a finished world pose advances the states by the skeleton time
 * that has passed. A step sums and damps the forces, takes the result as the new velocity,
 * integrates it and adds the change to the bone. The states hold raw bone pointers, so a rebuild
 * has to refill them before the next step.
 */
#include "motion/InertiaController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Skeleton.h"
#include "motion/AccumulatedForce.h"
#include "motion/BoneExtensions.h"
#include "motion/DampingForce.h"
#include "motion/GravityForce.h"
#include "motion/ImpulseSystem.h"
#include "motion/MovementForce.h"
#include "motion/SpringForce.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace motion {

namespace {

// Offsets beyond this mean the content's constants make the swing diverge.
constexpr float DIVERGED = 1.0e4f;

bool Finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The limit applies to the simulated offset and angle before the power factors; velocities only
// have to be finite.
bool Sane(const BoneState& s) {
    return Finite(s.Position) && Finite(s.Velocity) && std::isfinite(s.Rotation) && std::isfinite(s.AngularVelocity) &&
           std::abs(s.Position.x) < DIVERGED && std::abs(s.Position.y) < DIVERGED && std::abs(s.Rotation) < DIVERGED;
}

// Children follow a moved bone at once, so the drawn pose stays whole.
void UpdateWorldTransforms(engine::skeleton::Bone& bone) {
    bone.UpdateWorldTransform();
    for (auto* child : bone.Children()) UpdateWorldTransforms(*child);
}

} // namespace

// Defined here because the header only forward-declares ImpulseSystem, and the unique_ptr needs
// the complete type to delete it.
InertiaController::InertiaController() = default;
InertiaController::~InertiaController() = default;

// Duplicates are not filtered: a name listed twice yields two states that both push the same bone.
void InertiaController::AddBones(const std::vector<std::string>& boneNames) {
    for (const auto& name : boneNames) m_bones.emplace_back(name);
}

void InertiaController::Start() {
    std::vector<std::unique_ptr<IForce>> forces;
    forces.push_back(std::make_unique<AccumulatedForce>());
    forces.push_back(std::make_unique<MovementForce>());
    forces.push_back(std::make_unique<SpringForce>());
    forces.push_back(std::make_unique<GravityForce>());
    impulseSystem = std::make_unique<ImpulseSystem>(std::move(forces));

    auto* skeleton = m_skeleton.Get();
    if (!skeleton) return;
    // The handlers capture a Ref instead of a bare this, and do nothing once it resolves to null.
    engine::Ref<InertiaController> self(this);
    rebuilt = skeleton->Rebuilt.Subscribe([self](engine::skeleton::AnimatedSkeleton& s) {
        if (auto* me = self.Get()) me->OnRebuilt(s);
    });
    // A skeleton that is already valid may have raised Rebuilt before this subscription; without
    // the direct call the bone list would stay empty until the next rebuild.
    if (skeleton->IsValid()) OnRebuilt(*skeleton);
    afterWorldPose = skeleton->AfterWorldPose.Subscribe([self](engine::skeleton::AnimatedSkeleton& s) {
        if (auto* me = self.Get()) me->OnAfterWorldPose(s);
    });
}

void InertiaController::OnDestroy() {
    rebuilt.Reset();
    afterWorldPose.Reset();
}

// One flag covers all kinds of problem, so after the first message this component logs nothing
// more.
void InertiaController::ReportOnce(const std::string& problem) {
    if (reported) return;
    reported = true;
    engine::Log::Host().error("Bone inertia on \"{}\": {}", GetNode().Name(), problem);
}

void InertiaController::OnRebuilt(engine::skeleton::AnimatedSkeleton& skeleton) {
    lastTime = skeleton.GetSkeleton()->Time();
    bones.clear();
    for (const auto& constants : m_bones) {
        auto* bone = skeleton.GetSkeleton()->FindBone(constants.BoneName());
        if (!bone) {
            ReportOnce("the skeleton has no bone \"" + constants.BoneName() + "\"");
            continue;
        }
        BoneState state;
        state.Bone = bone;
        state.Constants = constants;
        // The negated test also catches NaN. MovementForce divides by the mass, so zero must not
        // get through.
        if (!(constants.Mass() > 0) || !std::isfinite(constants.Mass())) {
            ReportOnce("bone \"" + constants.BoneName() + "\" has a mass that is not positive; it swings with the default mass");
            // Only the state's copy is corrected; m_bones keeps the configured value.
            state.Constants.m_mass = BoneConstants("").m_mass;
        }
        // Gives the first step a starting point, so that the bone's distance from the origin does
        // not count as movement.
        state.WorldPosition = BoneExtensions::WorldPosition(*bone, &skeleton);
        bones.push_back(state);
    }
}

void InertiaController::OnAfterWorldPose(engine::skeleton::AnimatedSkeleton& skeleton) {
    const float now = skeleton.GetSkeleton()->Time();
    deltaTime = now - lastTime;
    lastTime = now;
    // MovementForce divides by the time step, so a zero step must stop here.
    if (deltaTime == 0) return;
    if (!(m_timeScale > 0) || !std::isfinite(m_timeScale)) {
        ReportOnce("the time scale must be positive; the bones stay still");
        return;
    }
    // Time may also run backwards. A gap of 0.1 s is cut to 1/30 s, and the rest is dropped, not
    // caught up.
    const float step = std::clamp(deltaTime, -MAX_STEP, MAX_STEP);
    // Bones in order: a parent listed before its children moves first.
    for (auto& state : bones) Simulate(state, step);
}

float InertiaController::SkeletonUnitsPerWorldUnit() const {
    const auto* skeleton = m_skeleton.Get();
    const float world = skeleton ? skeleton->WorldUnitsPerSkeletonUnit() : 1;
    // 0.01 world units per skeleton unit gives 100; zero, negative or NaN falls back to 1.
    return world > 0 ? 1 / world : 1;
}

void InertiaController::Simulate(BoneState& s, float t) {
    // Only the forces see the scaled time; the integration below uses the plain t. They read s
    // through PrevState, so they must run before s changes.
    ImpulseArguments arguments{t * m_timeScale, &GetNode(), &s, m_skeleton.Get()};
    const Impulse impulse = DampingForce::Damp(impulseSystem->GetImpulse(arguments), s.Constants);

    auto& bone = *s.Bone;
    const BoneState before = s;
    const float beforeX = bone.x, beforeY = bone.y, beforeRotation = bone.rotation;

    const float r0 = s.Rotation;
    // The impulse replaces the velocity, so any carry-over from the last step has to come from a
    // force.
    s.Velocity = impulse.Position;
    s.AngularVelocity = impulse.Rotation;
    s.Rotation = r0 + impulse.Rotation * t;
    const engine::Vec2 p0 = s.Position;
    s.Position = p0 + impulse.Position * t;
    // The simulated offset is in world units; the bone moves in the skeleton's pixels.
    const float pixels = SkeletonUnitsPerWorldUnit();
    // Only this step's change is added: from 0.20 to 0.25 at power 1 and 100 pixels per unit is 5
    // pixels.
    BoneExtensions::AddOffset(bone, (s.Position - p0) * (s.Constants.PositionPower() * pixels));
    bone.rotation += (s.Rotation - r0) * s.Constants.AnglePower();

    if (!Sane(s) || !std::isfinite(bone.x) || !std::isfinite(bone.y) || !std::isfinite(bone.rotation)) {
        // The bone goes back to where the animation put it and starts again at rest.
        ReportOnce("bone \"" + s.Constants.BoneName() + "\" swings out of bounds (spring, damping or mass too strong); it is reset");
        bone.x = beforeX - before.Position.x * s.Constants.PositionPower() * pixels;
        bone.y = beforeY - before.Position.y * s.Constants.PositionPower() * pixels;
        bone.rotation = beforeRotation - before.Rotation * s.Constants.AnglePower();
        s.Position = {};
        s.Velocity = {};
        s.Rotation = 0;
        s.AngularVelocity = 0;
    }

    UpdateWorldTransforms(bone);
    // Stored after the swing is applied; MovementForce measures the next movement from here.
    s.WorldPosition = BoneExtensions::WorldPosition(bone, m_skeleton.Get());
}

} // namespace motion
