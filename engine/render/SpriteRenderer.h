#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine::render {

// A picture in the story's world, placed on its node's pivot point and drawn
// through the camera. Sprites measure PIXELS_PER_UNIT pixels to a world unit
// unless m_size gives the size in world units; lower sorting orders are drawn first.
class SpriteRenderer : public Component {
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    ui::SpritePtr m_sprite;
    Color m_color = Color::White();
    int m_sortingOrder = 0;
    // World units; zero takes the picture's own size.
    Vec2 m_size{};

    // The size in world units before the node's scale.
    Vec2 WorldSize() const;
    // The axis-aligned box around the picture in world units (rolled and scaled with the node).
    ui::Rect Bounds() const;
};

} // namespace engine::render
