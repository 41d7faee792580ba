/*
 * Holds the scene parts a level button draws on and the model and style it shows, both replaced
 * together by Inflate.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "screens/menus/LevelButtonStyle.h"
#include "screens/menus/LevelData.h"

#include <vector>

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui
namespace screens {
class ButtonAnimator;
}

namespace menus::LevelSelect {

// One button of the level list: the level's number, its stars and its badge,
// in the look its style gives.
class LevelButton : public engine::Component {
public:
    // Raised with a copy of the model taken at the click; the reference is good for the length of
    // the call, so a handler that needs the data later must copy it.
    engine::Event<const LevelData&> Clicked;

    engine::Ref<engine::ui::Label> m_text;
    // Filled from the front: the first StarsCount() images get the unlocked sprite.
    std::vector<engine::Ref<engine::ui::Image>> m_stars;
    engine::Ref<engine::Node> m_starsGroup;
    engine::Ref<engine::ui::Image> m_customizationBadge;
    engine::Vec2 m_textOffsetWithoutStarsMin{};
    engine::Vec2 m_textOffsetWithoutStarsMax{};
    engine::Vec2 m_textOffsetWithStarsMin{};
    engine::Vec2 m_textOffsetWithStarsMax{};

    void Inflate(LevelData newModel, LevelButtonStyle newStyle);
    const LevelData& Model() const { return model; }
    const LevelButtonStyle& Style() const { return style; }
    engine::ui::Button* GetButton() const { return button.Get(); }

protected:
    void Awake() override;

private:
    void UpdateView();

    engine::Ref<engine::ui::Button> button;
    engine::Ref<screens::ButtonAnimator> buttonAnimator;
    // Until the first Inflate this is a default LevelData, with level None and locked.
    LevelData model;
    LevelButtonStyle style;
    engine::Subscription clicked;
};

} // namespace menus::LevelSelect
