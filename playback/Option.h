#pragma once

#include "engine/ui/Sprite.h"
#include "story/OutcomeType.h"
#include "playback/Jump.h"

#include <memory>

namespace story {

// One option of a choice: its picture, what it leads to, and when its outcome shows.
class Option {
public:
    explicit Option(engine::ui::SpritePtr icon = nullptr) : m_icon(std::move(icon)), m_jump(std::make_shared<story::Jump>()) {}

    OutcomeType m_outcome = OutcomeType::Good;
    engine::ui::SpritePtr m_icon;
    float m_revealDelay = 0;
    std::shared_ptr<story::Jump> m_jump;

    OutcomeType Type() const { return m_outcome; }
    const engine::ui::SpritePtr& Icon() const { return m_icon; }
    float RevealDelay() const { return m_revealDelay; }
    const std::shared_ptr<story::Jump>& Jump() const { return m_jump; }
};

} // namespace story
