#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/TextureRef.h"

#include <memory>
#include <string>

namespace engine::ui {

// A picture: a region of a texture. Sprites are shared and compared by identity.
struct Sprite {
    std::string name;
    TextureRef texture;
    Rect rect;           // region of the texture, in pixels; empty means the whole texture
    Vec2 pivot{0.5f, 0.5f};
    // Widths of the edges a sliced image keeps unscaled, in pixels: left, bottom, right, top.
    Vec4 border{};

    Vec2 Size() const {
        if (rect.width > 0 || rect.height > 0) return rect.Size();
        return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr MakeSprite(std::string name, TextureRef texture = {}, Rect rect = {}) {
    return std::make_shared<const Sprite>(Sprite{std::move(name), std::move(texture), rect, {0.5f, 0.5f}, {}});
}

} // namespace engine::ui
