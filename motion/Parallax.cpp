/*
 * Recomputes the layer's position in each late update from its zero position and the camera's, so
 * rounding errors do not add up.
 */
#include "motion/Parallax.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera2D.h"

#include <cmath>

namespace motion {

engine::render::Camera2D* Parallax::Camera() const { return m_camera.Get(); }

void Parallax::OnEnable() { lastFramePosition = GetNode().WorldPosition(); }

void Parallax::LateUpdate() {
    auto* camera = Camera();
    if (!camera) return;
    float factor = 0;
    if (m_distance != 0 && std::isfinite(m_distance)) {
        // Distance 4 gives 0.75: a camera at x = 8 puts the layer 6 from its zero position.
        factor = 1 - 1 / m_distance;
    } else if (!reported) {
        // A distance of 0 would throw the layer to infinity; it stays pinned to the world instead.
        reported = true;
        engine::Log::Host().error("Parallax on \"{}\": the distance must not be 0; the layer stays in place", GetNode().Name());
    }
    const engine::Vec3 c = camera->GetNode().WorldPosition();
    const engine::Vec3 p = m_zeroPosition + c * factor;
    // The z comes from the layer itself, so the camera's depth has no effect.
    const engine::Vec3 position{p.x, m_constY ? m_zeroPosition.y : p.y, lastFramePosition.z};
    GetNode().SetWorldPosition(position);
    lastFramePosition = position;
}

} // namespace motion
