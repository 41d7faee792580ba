#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace regional {

// A steady drift with a sine wobble on top; the wobble never accumulates, since
// each frame moves by its change only.
class PermanentMovement : public engine::Component {
public:
    engine::Vec3 m_speed{1, 0, 0};
    engine::Vec3 m_sinAmplitude{0, 0, 0};
    // Angular speed of the wobble (radians per second).
    float m_sinPeriod = 0;

protected:
    void Update() override;

private:
    engine::Vec3 Wobble(double t) const;
};

} // namespace regional
