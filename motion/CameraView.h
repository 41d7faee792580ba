#pragma once

#include "engine/core/Node.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/Rect.h"

namespace motion {

// The world rectangle a camera sees, ignoring its roll: centred on the camera,
// 2 x orthographic size x aspect wide and 2 x orthographic size high.
inline engine::ui::Rect CameraView(const engine::render::Camera2D& camera) {
    const engine::Vec3 centre = camera.GetNode().WorldPosition();
    const float halfHeight = camera.OrthographicSize();
    const float halfWidth = halfHeight * camera.Aspect();
    return engine::ui::Rect(centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

} // namespace motion
