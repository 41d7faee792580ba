#pragma once

#include "engine/ui/Sprite.h"
#include "story/OutcomeType.h"

#include <memory>

namespace engine::timeline {
class TimelineAsset;
}

namespace story {

class ChoicePage;

// One answer of a page-based choice: its picture, its outcome and the cutscene it plays.
class ChoiceOption {
public:
    const ChoicePage* m_parent = nullptr;
    OutcomeType m_type = OutcomeType::Good;
    engine::ui::SpritePtr m_icon;
    std::shared_ptr<engine::timeline::TimelineAsset> m_cutScene;

    void Init(const ChoicePage& parent, std::shared_ptr<engine::timeline::TimelineAsset> cutScene) {
        m_parent = &parent;
        m_cutScene = std::move(cutScene);
    }
    OutcomeType Type() const { return m_type; }
    void Type(OutcomeType type) { m_type = type; }
    const engine::ui::SpritePtr& Icon() const { return m_icon; }
    void Icon(engine::ui::SpritePtr icon) { m_icon = std::move(icon); }
};

} // namespace story
