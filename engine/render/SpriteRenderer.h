#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine::render {

// A picture in the story's world, centred on its node's pivot point and drawn
// through the camera. Sprites measure PIXELS_PER_UNIT pixels to a world unit;
// lower sorting orders are drawn first.
class SpriteRenderer : public Component {
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    ui::SpritePtr m_sprite;
    Color m_color = Color::White();
    int m_sortingOrder = 0;
};

} // namespace engine::render
