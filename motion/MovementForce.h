#pragma once

#include "motion/IForce.h"

namespace motion {

// The bone lags behind where the character carried it since the last update.
class MovementForce : public IForce {
public:
    Impulse GetImpulse(const ImpulseArguments& a) const override;
};

} // namespace motion
