#pragma once

#include "engine/render/SpriteRenderer.h"

namespace meta {

// The picture of a star in the level's world, drawn by sorting order.
class StarSprite : public engine::render::SpriteRenderer {};

} // namespace meta
