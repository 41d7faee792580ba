/*
 * Turns world down into the bone's frame and uses its x part, scaled by gravity, as a torque.
 */
#include "motion/GravityForce.h"

#include "motion/BoneExtensions.h"

namespace motion {

Impulse GravityForce::GetImpulse(const ImpulseArguments& a) const {
    const engine::Vec2 g = BoneExtensions::ProjectAgainstBone(a.Bone(), {0, -1}, a.Transform, a.Constants().SimulatedAngle());
    return Impulse(g.x * a.Constants().Gravity());
}

} // namespace motion
