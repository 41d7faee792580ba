#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "story/OutcomeConfig.h"

#include <functional>

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace story_ui {

// One option of a choice: its picture, a ring and an overlay that show the
// outcome, and the animations of showing, picking, revealing and hiding.
// A click, or the digit key of its index (1 for index 0 ... 3 for index 2)
// while the button is active, raises Selected with the index.
class ChoiceButton : public engine::Component {
public:
    static inline const engine::Color CleanColor{1, 1, 1, 0};

    engine::Event<int> Selected;

    engine::Ref<engine::ui::Image> m_icon;
    engine::Ref<engine::ui::Image> m_outcomeIcon;
    engine::Ref<engine::ui::Image> m_outcomeBorder;
    engine::Ref<engine::ui::Image> m_background;
    engine::Ref<engine::ui::Image> m_shining;
    engine::Color m_defaultOutlineColor = engine::Color::White();
    float m_showTime = 0.2f;
    engine::Color m_backgroundShadowTint{0, 0, 0, 0};
    engine::Color m_iconShadowTint = engine::Color::White();
    float m_shadowTime = 0.25f;
    float m_highlightScaleFactor = 1.15f;
    float m_revealTime = 0.25f;
    float m_punchScale = 1.05f;
    int m_punchVibro = 6;
    float m_punchElastic = 0.2f;
    bool m_doRevealPunch = true;
    float m_hideTime = 0.25f;

    int Index() const { return index; }
    void Index(int value) { index = value; }
    engine::ui::SpritePtr Icon() const;
    // Also names the button's caption after the picture.
    void Icon(engine::ui::SpritePtr icon);
    bool Interactable() const;
    void Interactable(bool value);
    bool IsRewarded() const { return isRewarded; }

    void ResetListeners() { Selected.Clear(); }
    // Raises Selected as a click would, whatever the interactable flag.
    void Select() { Selected.Raise(index); }

    void Show(std::function<void()> callback);
    void Hide(std::function<void()> callback);
    void HideInstant();
    void PrepareStyle(const story::OutcomeConfig::Style& style);
    void ShowOutcome(const story::OutcomeConfig::Style& style, std::function<void()> callback);
    void Shadow();
    void Highlight();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StopAnimation();

    engine::Ref<engine::ui::Button> button;
    int index = 0;
    bool isRewarded = false;
    engine::tween::Tween animation;
    engine::Subscription clicked;
};

} // namespace story_ui
