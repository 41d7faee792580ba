#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::render {
class Camera2D;
}

namespace motion {

// Moves a background layer by a fraction of the camera's movement: distance 1
// pins it to the world, 2 follows the camera by half, a very large distance
// keeps it fixed on the screen.
class Parallax : public engine::Component {
public:
    engine::Ref<engine::render::Camera2D> m_camera;
    float m_distance = 1;
    // Where the layer stands while the camera is at the origin.
    engine::Vec3 m_zeroPosition{};
    bool m_constY = false;

    engine::render::Camera2D* Camera() const;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Vec3 lastFramePosition{};
    bool reported = false;
};

} // namespace motion
