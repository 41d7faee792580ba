/*
 * Builds the sprite library and the font first, because the frame renderer is constructed from
 * both.
 */
#include "desktop/GameView.h"

namespace desktop {

GameView::GameView(const std::filesystem::path& spritesFolder, int width, int height)
    : sprites(spritesFolder), font(engine::draw::Font::FindChinese()),
      renderer(std::make_unique<engine::draw::FrameRenderer>(sprites, *font, width, height)) {}

} // namespace desktop
