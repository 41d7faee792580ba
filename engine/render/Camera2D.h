#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace engine::render {

// An orthographic camera looking down the view axis. It sees a rectangle of
// the world centred on its node's position, 2 x OrthographicSize high, as wide
// as the aspect of its pixel rectangle asks, rolled by the node's rotation.
// Viewport points are 0..1 over the camera's pixel rectangle; screen points are
// pixels with the origin at the bottom-left of the screen.
class Camera2D : public Component {
public:
    // The engine's first active and enabled camera marked main, else its first
    // active camera, else null (the engine's Cameras).
    static Camera2D* Main(const Engine& engine);

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight);
    bool IsMain() const { return isMain_; }
    void SetMain(bool value) { isMain_ = value; }
    // Normalized rectangle of the screen the camera draws to (x, y, width, height).
    Vec4 ViewportRect() const { return viewport_; }
    void SetViewportRect(Vec4 rect) { viewport_ = rect; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }

    // The pixel rectangle (x, y, width, height) on the screen.
    Vec4 PixelRect() const;
    float Aspect() const;
    Vec2 Position() const;
    float Rotation() const;

    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5;
    bool isMain_ = true;
    Vec4 viewport_{0, 0, 1, 1};
    Color background_ = Color::Black();
};

} // namespace engine::render
