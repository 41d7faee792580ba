#pragma once

#include "motion/Impulse.h"
#include "motion/ImpulseArguments.h"

namespace motion {

// One of the pushes that move a simulated bone.
class IForce {
public:
    virtual ~IForce() = default;
    virtual Impulse GetImpulse(const ImpulseArguments& arguments) const = 0;
};

} // namespace motion
