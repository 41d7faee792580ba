/*
 * Checks the texture and scale before allocating the sprite, then fills in its fields; the
 * rectangle and pivot are stored as given.
 */
#include "engine/gfx/Sprite.h"

#include <stdexcept>

namespace engine::gfx {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, RectF rect, Vec2 pivot, float pixelsPerUnit, unsigned extrude,
                                       SpriteMeshType meshType) {
    if (!texture) throw std::invalid_argument("sprite needs a texture");
    if (pixelsPerUnit <= 0) throw std::invalid_argument("pixels per unit must be positive");
    auto sprite = std::make_shared<Sprite>();
    // The sprite shares ownership, so the texture object lives at least as long as the sprite.
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->extrude_ = extrude;
    sprite->meshType_ = meshType;
    return sprite;
}

} // namespace engine::gfx
