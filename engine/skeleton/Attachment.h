#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <utility>

namespace engine::skeleton {

// A picture hung on a slot: a sprite drawn as a rectangle of Width x Height
// centred at (X, Y) in the bone's space, turned by Rotation degrees and scaled.
class Attachment {
public:
    explicit Attachment(std::string name, ui::SpritePtr sprite = nullptr) : name_(std::move(name)), sprite_(std::move(sprite)) {}

    const std::string& Name() const { return name_; }
    const ui::SpritePtr& Sprite() const { return sprite_; }
    void SetSprite(ui::SpritePtr sprite) { sprite_ = std::move(sprite); }

    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color color = Color::White();

private:
    std::string name_;
    ui::SpritePtr sprite_;
};

} // namespace engine::skeleton
