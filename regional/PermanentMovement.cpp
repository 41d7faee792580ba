/*
 * Adds to the node's position each frame the speed times the frame time and the change of a sine
 * offset since the previous frame, so moves made by other code are kept.
 */
#include "regional/PermanentMovement.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

#include <cmath>

namespace regional {

engine::Vec3 PermanentMovement::Wobble(double t) const {
    // The product is a double, so a long game time keeps its precision inside the sine.
    const auto s = static_cast<float>(std::sin(m_sinPeriod * t));
    return {m_sinAmplitude.x * s, m_sinAmplitude.y * s, m_sinAmplitude.z * s};
}

void PermanentMovement::Update() {
    const auto& time = GetEngine().Time();
    const float dt = time.DeltaTime();
    const double t = time.GameSeconds();
    const engine::Vec3 now = Wobble(t);
    const engine::Vec3 before = Wobble(t - dt);
    auto& p = GetNode().transform.localPosition;
    p.x += m_speed.x * dt + now.x - before.x;
    p.y += m_speed.y * dt + now.y - before.y;
    p.z += m_speed.z * dt + now.z - before.z;
}

} // namespace regional
