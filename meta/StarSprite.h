#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace meta {

// The picture of a star in the level's world, drawn by sorting order.
class StarSprite : public engine::Component {
public:
    engine::ui::SpritePtr m_sprite;
    int m_sortingOrder = 0;
};

} // namespace meta
