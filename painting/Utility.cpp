/*
 * Decides whether two colours count as the same, and wraps textures for the UI or colours as text.
 * The blob and group comparisons all end in the colour-to-colour one, so the tolerance is applied
 * in one place.
 */
#include "painting/Utility.h"

#include <cstdio>

namespace painting {

bool Utility::Compare(const engine::Color& a, const engine::Color& b) {
    // Squared distances in double keep the boundary exact: a difference of
    // exactly the tolerance is not a match.
    const double dr = static_cast<double>(a.r) - b.r, dg = static_cast<double>(a.g) - b.g;
    const double db = static_cast<double>(a.b) - b.b, da = static_cast<double>(a.a) - b.a;
    const double limit = static_cast<double>(ComparisonAccuracy);
    // With a tolerance of 0.01, differences of 0.006 in two channels match (0.000072 < 0.0001),
    // while 0.008 in two do not (0.000128). A tolerance of 0 matches nothing, not even equal
    // colours.
    return dr * dr + dg * dg + db * db + da * da < limit * limit;
}

bool Utility::Compare(const engine::Color& a, const Blob& blob) { return Compare(a, blob.MaskColor()); }

// One matching blob is enough; an empty group matches nothing.
bool Utility::Compare(const engine::Color& a, const BlobGroup& group) {
    for (const auto& blob : group.Blobs()) {
        if (Compare(a, blob)) return true;
    }
    return false;
}

engine::ui::SpritePtr Utility::CreateFullTextureSprite(std::shared_ptr<engine::gfx::Texture> texture) {
    // The size is read before the pointer is moved away below; a null texture gives an empty 0 by
    // 0 rectangle.
    const int w = texture ? texture->Width() : 0, h = texture ? texture->Height() : 0;
    engine::ui::Sprite sprite;
    sprite.name = "FullTexture";
    sprite.texture = engine::ui::TextureRef::Of(std::move(texture), w, h);
    sprite.rect = engine::ui::Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    sprite.pivot = engine::Vec2(0, 0);
    return std::make_shared<const engine::ui::Sprite>(std::move(sprite));
}

engine::ui::TextureRef Utility::TextureOf(std::shared_ptr<engine::gfx::Texture> texture, std::string name) {
    if (!texture) return {};
    const int w = texture->Width(), h = texture->Height();
    return engine::ui::TextureRef::Of(std::move(texture), w, h, std::move(name));
}

std::string Utility::ToString(const engine::Color& c) {
    char text[96];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b),
                  static_cast<double>(c.a));
    return text;
}

} // namespace painting
