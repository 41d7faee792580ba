#pragma once

#include "motion/IForce.h"

namespace motion {

// Pulls the simulated offsets back to zero.
class SpringForce : public IForce {
public:
    Impulse GetImpulse(const ImpulseArguments& a) const override {
        const float k = a.Constants().Spring() * a.DeltaTime;
        return {a.PrevState->Position * -k, -a.PrevState->Rotation * k};
    }
};

} // namespace motion
