#include "engine/render/SpriteRenderer.h"

#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {

ui::Rect SpriteRenderer::Bounds() const {
    const Node& node = GetNode();
    const Vec3 centre = node.WorldPosition();
    const Vec3 scale = node.WorldScale();
    const float halfW = std::abs(size_.x * scale.x) * 0.5f;
    const float halfH = std::abs(size_.y * scale.y) * 0.5f;
    const float radians = node.WorldRotation() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    // A rolled rectangle's box grows with the roll.
    const float extentX = halfW * c + halfH * s;
    const float extentY = halfW * s + halfH * c;
    return ui::Rect::MinMax({centre.x - extentX, centre.y - extentY}, {centre.x + extentX, centre.y + extentY});
}

} // namespace engine::render
