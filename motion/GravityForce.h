#pragma once

#include "motion/IForce.h"

namespace motion {

// A torque towards hanging down, growing with the sine of the bone's angle.
class GravityForce : public IForce {
public:
    Impulse GetImpulse(const ImpulseArguments& a) const override;
};

} // namespace motion
