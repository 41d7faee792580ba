#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine::render {

// A sprite in the scene's world: a Size() rectangle in world units centred on
// its node (scaled and rolled with it), tinted by its colour, drawn in
// ascending sorting order.
class SpriteRenderer : public Component {
public:
    const ui::SpritePtr& Sprite() const { return sprite_; }
    void SetSprite(ui::SpritePtr sprite) { sprite_ = std::move(sprite); }
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The axis-aligned box around the sprite in world units.
    ui::Rect Bounds() const;

private:
    ui::SpritePtr sprite_;
    Vec2 size_{1, 1};
    Color color_ = Color::White();
    int sortingOrder_ = 0;
};

} // namespace engine::render
