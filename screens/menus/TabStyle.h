#pragma once

#include "engine/ui/Sprite.h"

#include <string>

namespace menus {

// The look of a start-screen tab, set in the scene data.
struct TabStyle {
    engine::ui::SpritePtr m_normalBackground;
    engine::ui::SpritePtr m_pressedBackground;
    engine::ui::SpritePtr m_icon;
    std::string m_label;

    const engine::ui::SpritePtr& NormalBackground() const { return m_normalBackground; }
    const engine::ui::SpritePtr& PressedBackground() const { return m_pressedBackground; }
    const engine::ui::SpritePtr& Icon() const { return m_icon; }
    const std::string& Label() const { return m_label; }
};

} // namespace menus
