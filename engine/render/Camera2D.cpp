/*
 * Converts points between world, viewport and screen space, and keeps the camera registered with
 * its engine's Cameras while it is enabled. Viewport space is the link: world to screen and back
 * are each two conversions through it. Position, rotation and screen size are read on each call
 * rather than cached, so a moved node or a resized screen counts at once.
 */
#include "engine/render/Camera2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Cameras.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::render {

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

Camera2D* Camera2D::Main(const Engine& engine) {
    auto* cameras = Cameras::Find(engine);
    return cameras ? cameras->Main() : nullptr;
}

void Camera2D::OnEnable() { Cameras::Of(GetEngine()).Add(*this); }

void Camera2D::OnDisable() {
    // Find may return null where Of would make the system, and without a system there is no list
    // to leave.
    if (auto* cameras = Cameras::Find(GetEngine())) cameras->Remove(*this);
}

void Camera2D::SetOrthographicSize(float halfHeight) {
    if (!(halfHeight > 0)) throw ArgumentOutOfRangeError("halfHeight", "The orthographic size must be positive");
    orthographicSize_ = halfHeight;
}

Vec4 Camera2D::PixelRect() const {
    // With a viewport of {0.5, 0, 0.5, 1} on a 1080 x 1920 screen the result is {540, 0, 540,
    // 1920}.
    const Vec2 screen = InputSystem::Of(GetEngine()).ScreenSize();
    return {viewport_.x * screen.x, viewport_.y * screen.y, viewport_.z * screen.x, viewport_.w * screen.y};
}

float Camera2D::Aspect() const {
    const Vec4 px = PixelRect();
    // A rectangle without height counts as square, which avoids dividing by zero.
    return px.w > 0 ? px.z / px.w : 1;
}

Vec2 Camera2D::Position() const { return GetNode().WorldPosition().XY(); }
float Camera2D::Rotation() const { return GetNode().WorldRotation(); }

Vec2 Camera2D::WorldToViewportPoint(Vec2 world) const {
    // Moves the camera to the origin and then undoes its roll. ViewportToWorldPoint takes the same
    // steps backwards, so the two must change together.
    const Vec2 view = Rotate(world - Position(), -Rotation());
    const float height = 2 * orthographicSize_;
    // With size 5 on a full 1080 x 1920 screen the view is 10 units high and 5.625 wide, so a
    // point 5 units above an unrolled camera gets y = 1.
    return {view.x / (height * Aspect()) + 0.5f, view.y / height + 0.5f};
}

Vec2 Camera2D::ViewportToWorldPoint(Vec2 viewport) const {
    const float height = 2 * orthographicSize_;
    const Vec2 view{(viewport.x - 0.5f) * height * Aspect(), (viewport.y - 0.5f) * height};
    return Rotate(view, Rotation()) + Position();
}

Vec2 Camera2D::ViewportToScreenPoint(Vec2 viewport) const {
    const Vec4 px = PixelRect();
    return {px.x + viewport.x * px.z, px.y + viewport.y * px.w};
}

Vec2 Camera2D::ScreenToViewportPoint(Vec2 screen) const {
    const Vec4 px = PixelRect();
    return {(screen.x - px.x) / px.z, (screen.y - px.y) / px.w};
}

Vec2 Camera2D::WorldToScreenPoint(Vec2 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec2 Camera2D::ScreenToWorldPoint(Vec2 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

} // namespace engine::render
