#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Sprite.h"
#include "painting/BlobGroup.h"

#include <memory>
#include <string>

namespace painting {

// The colour-identity rule of the coloring book and small helpers.
class Utility {
public:
    static inline float ComparisonAccuracy = 0.01f;

    // True when the distance over r, g, b, a is strictly below ComparisonAccuracy.
    static bool Compare(const engine::Color& a, const engine::Color& b);
    static bool Compare(const engine::Color& a, const Blob& blob);
    static bool Compare(const engine::Color& a, const BlobGroup& group);

    // A UI sprite over the whole texture, pivot at its lower-left corner. The UI
    // draws sprites at 100 pixels per unit over their full rectangle.
    static engine::ui::SpritePtr CreateFullTextureSprite(std::shared_ptr<engine::gfx::Texture> texture);

    // A UI handle on a whole texture, sized as the texture is now; empty for
    // none. It holds the device's texture type, so a renderer reads images and
    // render targets alike.
    static engine::ui::TextureRef TextureOf(std::shared_ptr<engine::gfx::Texture> texture, std::string name);

    // "RGBA(r, g, b, a)" with three decimals, as colours appear in messages.
    static std::string ToString(const engine::Color& c);
};

} // namespace painting
