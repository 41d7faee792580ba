/*
 * Turns the bone's world movement since its stored position into the bone's frame, divided by time
 * step and mass; the x part also drives rotation.
 */
#include "motion/MovementForce.h"

#include "motion/BoneExtensions.h"

namespace motion {

Impulse MovementForce::GetImpulse(const ImpulseArguments& a) const {
    const auto& c = a.Constants();
    const engine::Vec2 moved = BoneExtensions::WorldPosition(a.Bone(), a.Skeleton) - a.PrevState->WorldPosition;
    const engine::Vec2 v = BoneExtensions::ProjectAgainstBone(a.Bone(), moved, a.Transform, c.SimulatedAngle());
    return {v / a.DeltaTime / c.Mass(), v.x / a.DeltaTime / c.Mass()};
}

} // namespace motion
