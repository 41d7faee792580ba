#pragma once

#include "engine/core/Math.h"
#include "engine/ui/MaterialRef.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureRef.h"

#include <array>
#include <string>

namespace engine::skeleton {

// One attachment to draw, after the texture and material overrides: a quad
// with its corners (bottom-left, top-left, top-right, bottom-right) in the
// space of the component that shows the skeleton.
struct SkeletonDrawItem {
    std::string slot;
    std::string attachment;
    ui::SpritePtr sprite;
    ui::TextureRef texture;
    ui::MaterialRef material;
    std::array<Vec2, 4> corners;
    Color color;
};

} // namespace engine::skeleton
