#pragma once

#include "motion/IForce.h"

namespace motion {

// The motion carried over from the last update.
class AccumulatedForce : public IForce {
public:
    Impulse GetImpulse(const ImpulseArguments& a) const override { return {a.PrevState->Velocity, a.PrevState->AngularVelocity}; }
};

} // namespace motion
