#pragma once

#include "motion/BoneConstants.h"
#include "motion/Impulse.h"

namespace motion {

// Removes the damping fraction of a summed impulse.
class DampingForce {
public:
    static Impulse Damp(Impulse impulse, const BoneConstants& c) { return impulse * (1 - c.Damping()); }
};

} // namespace motion
