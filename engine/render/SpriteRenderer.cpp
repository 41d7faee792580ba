/*
 * Works out a sprite's size in world units and its axis-aligned bounds from the node's transform.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {

Vec2 SpriteRenderer::WorldSize() const {
    // One positive component makes the whole of m_size apply, so {2, 0} gives a height of zero.
    // Otherwise a 200 x 100 pixel sprite measures 2 x 1 units.
    if (m_size.x > 0 || m_size.y > 0) return m_size;
    return m_sprite ? m_sprite->Size() / PIXELS_PER_UNIT : Vec2{};
}

ui::Rect SpriteRenderer::Bounds() const {
    const Node& node = GetNode();
    const Vec3 origin = node.WorldPosition();
    const Vec3 scale = node.WorldScale();
    const Vec2 size = WorldSize();
    const Vec2 pivot = m_sprite ? m_sprite->pivot : Vec2{0.5f, 0.5f};
    const float radians = node.WorldRotation() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    // Starts inside out so that the first corner sets both ends.
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        // Offsets are measured from the pivot, so scale and rotation leave the pivot at the node's
        // position.
        const float x = (corner.x - pivot.x) * size.x * scale.x, y = (corner.y - pivot.y) * size.y * scale.y;
        const Vec2 p{origin.x + x * c - y * s, origin.y + x * s + y * c};
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return ui::Rect::MinMax(lo, hi);
}

} // namespace engine::render
