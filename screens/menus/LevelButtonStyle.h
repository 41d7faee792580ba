/*
 * Bundles the sprites, text sizes and switches that a level button reads while drawing itself, as
 * plain data without checks of its own.
 */
#pragma once

#include "engine/ui/Sprite.h"

namespace menus::LevelSelect {

// One of the four looks of a level button, set in the scene data.
struct LevelButtonStyle {
    engine::ui::SpritePtr m_image;
    engine::ui::SpritePtr m_pressedImage;
    engine::ui::SpritePtr m_unlockedStar;
    engine::ui::SpritePtr m_lockedStar;
    // This and the pressed variant below take the place of m_image and m_pressedImage while the
    // button shows its stars.
    engine::ui::SpritePtr m_starGroupImage;
    engine::ui::SpritePtr m_starGroupPressedImage;
    engine::ui::SpritePtr m_customizationBadge;
    int m_textSizeWithStars = 60;
    int m_textSizeWithoutStars = 80;
    // Lets a button take clicks although its level is not unlocked, as a coming-soon button needs
    // if its click is to open the coming-soon screen.
    bool m_clickableWhenLocked = false;
    // One half of the decision: the model must ask for stars too.
    bool m_showStars = true;

    const engine::ui::SpritePtr& Image() const { return m_image; }
    const engine::ui::SpritePtr& PressedImage() const { return m_pressedImage; }
    const engine::ui::SpritePtr& UnlockedStar() const { return m_unlockedStar; }
    const engine::ui::SpritePtr& LockedStar() const { return m_lockedStar; }
    const engine::ui::SpritePtr& StarGroupImage() const { return m_starGroupImage; }
    const engine::ui::SpritePtr& StarGroupPressedImage() const { return m_starGroupPressedImage; }
    const engine::ui::SpritePtr& CustomizationBadge() const { return m_customizationBadge; }
    int TextSizeWithStars() const { return m_textSizeWithStars; }
    int TextSizeWithoutStars() const { return m_textSizeWithoutStars; }
    bool ClickableWhenLocked() const { return m_clickableWhenLocked; }
    bool ShowStars() const { return m_showStars; }
    // The badge has no switch of its own; leaving its sprite empty turns it off.
    bool ShowCustomizationBadge() const { return static_cast<bool>(m_customizationBadge); }
};

} // namespace menus::LevelSelect
