#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace screens {

// Turns its object steadily, in degrees per second of game time. Nodes turn
// only about the view axis, so only the z part counts.
class PermanentSpinning : public engine::Component {
public:
    engine::Vec3 m_euler{0, 0, 1};

protected:
    void Update() override;
};

} // namespace screens
