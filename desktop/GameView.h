#pragma once

#include "engine/draw/Font.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/draw/SpriteLibrary.h"

#include <filesystem>
#include <memory>

namespace desktop {

// What a front-end needs to show the game: the sprite pictures, the font and
// the frame renderer drawing with them.
class GameView {
public:
    GameView(const std::filesystem::path& spritesFolder, int width, int height);

    engine::draw::FrameRenderer& Renderer() { return *renderer; }
    engine::draw::SpriteLibrary& Sprites() { return sprites; }

private:
    engine::draw::SpriteLibrary sprites;
    std::unique_ptr<engine::draw::Font> font;
    std::unique_ptr<engine::draw::FrameRenderer> renderer;
};

} // namespace desktop
