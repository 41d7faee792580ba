/*
 * Describes a region of a shared texture together with its pivot, scale and mesh settings, which
 * are set through Create and afterwards only read through the getters.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"

#include <memory>

namespace engine::gfx {

enum class SpriteMeshType { FullRect, Tight };

struct RectF {
    float x = 0, y = 0, width = 0, height = 0;
    // Compares the floats exactly, without a tolerance.
    constexpr bool operator==(const RectF&) const = default;
};

// A rectangle of a texture shown by UI images.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, RectF rect, Vec2 pivot, float pixelsPerUnit = 100,
                                          unsigned extrude = 0, SpriteMeshType meshType = SpriteMeshType::Tight);

    // Returns a reference to the sprite's own pointer; copy it to keep the texture beyond the
    // sprite's life. It is null in a sprite that did not come from Create.
    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    RectF Rect() const { return rect_; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    unsigned Extrude() const { return extrude_; }
    SpriteMeshType MeshType() const { return meshType_; }

private:
    std::shared_ptr<const Texture> texture_;
    RectF rect_;
    Vec2 pivot_;
    float pixelsPerUnit_ = 100;
    unsigned extrude_ = 0;
    SpriteMeshType meshType_ = SpriteMeshType::Tight;
};

} // namespace engine::gfx
