/*
 * Runs one option's button. Clicks, digit keys and Select all end in the Selected event, while the
 * animations work on the node's scale and the colours of its pictures. Show, Hide, ShowOutcome and
 * Highlight keep their sequence in one shared handle, and StopAnimation kills it before the next
 * begins, so two sequences don't pull at the same scale. PrepareStyle sets the colours from which
 * ShowOutcome starts, so it has to run before the reveal.
 */
#include "story_ui/ChoiceButton.h"

#include "engine/ui/TextTable.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "story_ui/UiBuilder.h"

namespace story_ui {

using engine::tween::Tweens;

namespace {
// An index outside 0 to 2 has no shortcut: a fourth button, index 3, gets Key::None and Update
// then skips the key query.
engine::Key KeyOf(int index) { return index >= 0 && index < 3 ? engine::DigitKey(index + 1) : engine::Key::None; }
} // namespace

void ChoiceButton::Awake() {
    button = engine::Ref<engine::ui::Button>(GetNode().GetComponentInChildren<engine::ui::Button>(true));
    // The handler reads index when the click arrives, so a later Index(value) changes what is
    // reported without a new subscription.
    if (button) clicked = button->Clicked.Subscribe([this] { Selected.Raise(index); });
}

void ChoiceButton::Start() { HideInstant(); }

void ChoiceButton::Update() {
    const engine::Key key = KeyOf(index);
    // Interactable isn't consulted here, so a disabled button still answers its key while Selected
    // has listeners. ChoiceUI therefore clears the listeners after a pick.
    if (key != engine::Key::None && engine::Input::GetKeyDown(key)) Selected.Raise(index);
}

engine::ui::SpritePtr ChoiceButton::Icon() const { return m_icon ? m_icon->GetSprite() : nullptr; }

void ChoiceButton::Icon(engine::ui::SpritePtr icon) {
    if (button) {
        // The option reads as the caption of its picture in the game's language.
        if (auto* caption = UiBuilder::Caption(*button)) {
            if (icon) caption->SetPictureCaption(icon->name);
            else caption->SetText(std::string());
        }
    }
    // The move comes last because the caption above still reads icon->name.
    if (m_icon) m_icon->SetSprite(std::move(icon));
}

bool ChoiceButton::Interactable() const { return button && button->Interactable(); }

void ChoiceButton::Interactable(bool value) {
    if (button) button->SetInteractable(value);
}

void ChoiceButton::StopAnimation() {
    animation.Kill();
    animation = {};
}

void ChoiceButton::Show(std::function<void()> callback) {
    StopAnimation();
    auto& node = GetNode();
    // The scale is zeroed before the node is activated, so the button doesn't appear at its old
    // size before it grows.
    node.transform.localScale = {0, 0, 0};
    node.SetActive(true);
    auto sequence = Tweens::MakeSequence();
    sequence.Append(Tweens::Scale(node, 1.0f, m_showTime));
    if (callback) sequence.AppendCallback(std::move(callback));
    sequence.SetLink(*this);
    animation = sequence;
}

void ChoiceButton::Hide(std::function<void()> callback) {
    StopAnimation();
    auto& node = GetNode();
    auto sequence = Tweens::MakeSequence();
    sequence.Append(Tweens::Scale(node, 0.0f, m_hideTime));
    // Runs alongside the shrinking and takes back the tint that Shadow gave the background.
    if (m_background) sequence.Join(Tweens::Tint(*m_background, engine::Color::White(), m_hideTime));
    engine::Ref<ChoiceButton> self(this);
    sequence.AppendCallback([self, callback = std::move(callback)] {
        // The node is switched off before the callback runs, so the caller finds the button
        // already inactive.
        if (auto* me = self.Get()) me->GetNode().SetActive(false);
        if (callback) callback();
    });
    sequence.SetLink(*this);
    animation = sequence;
}

// Reaches the end state of Hide without a tween or a callback, and also resets the overlay and
// ring. The colours of the icon and the shine are left to PrepareStyle.
void ChoiceButton::HideInstant() {
    StopAnimation();
    if (m_outcomeIcon) m_outcomeIcon->SetColor(CleanColor);
    if (m_outcomeBorder) m_outcomeBorder->SetColor(m_defaultOutlineColor);
    GetNode().transform.localScale = {0, 0, 0};
    GetNode().SetActive(false);
    if (m_background) m_background->SetColor(engine::Color::White());
}

void ChoiceButton::PrepareStyle(const story::OutcomeConfig::Style& style) {
    isRewarded = style.IsRewarded();
    if (m_icon) m_icon->SetColor(engine::Color::White());
    if (m_outcomeIcon) {
        // The overlay gets its sprite now but stays transparent, so the outcome isn't given away
        // before ShowOutcome fades it in.
        m_outcomeIcon->SetSprite(style.OverlayIcon());
        m_outcomeIcon->SetColor(CleanColor);
    }
    if (m_outcomeBorder) m_outcomeBorder->SetColor(style.StartingColor());
    if (m_shining) {
        m_shining->GetNode().SetActive(style.IsShiny());
        m_shining->SetColor(engine::Color::White());
    }
}

void ChoiceButton::ShowOutcome(const story::OutcomeConfig::Style& style, std::function<void()> callback) {
    StopAnimation();
    auto sequence = Tweens::MakeSequence();
    // The interval keeps the timing when pictures are missing.
    sequence.AppendInterval(0.5);
    if (m_outcomeBorder) sequence.Insert(0, Tweens::Tint(*m_outcomeBorder, style.BorderColor(), 0.25));
    if (m_outcomeIcon) sequence.Insert(0, Tweens::Fade(*m_outcomeIcon, 1.0f, 0.5));
    if (m_doRevealPunch) {
        sequence.Insert(0, Tweens::PunchScale(GetNode(), {m_punchScale, m_punchScale, m_punchScale}, m_revealTime, m_punchVibro,
                                              m_punchElastic));
    }
    // Appended behind the 0.5 s interval. With the default times the ring and the punch are done
    // at 0.25 s and the overlay at 0.5 s, so the caller continues after the full reveal.
    if (callback) sequence.AppendCallback(std::move(callback));
    sequence.SetLink(*this);
    animation = sequence;
}

void ChoiceButton::Shadow() {
    StopAnimation();
    if (m_background) Tweens::Tint(*m_background, m_backgroundShadowTint, m_shadowTime);
    if (m_icon) Tweens::Tint(*m_icon, m_iconShadowTint, m_shadowTime);
    if (m_outcomeBorder) Tweens::Fade(*m_outcomeBorder, 0.0f, m_shadowTime);
    if (m_shining) Tweens::Fade(*m_shining, 0.0f, m_shadowTime);
}

void ChoiceButton::Highlight() {
    StopAnimation();
    auto sequence = Tweens::MakeSequence();
    // Nothing here scales back: the picked button stays enlarged until Hide or HideInstant takes
    // it to zero.
    sequence.Append(Tweens::Scale(GetNode(), m_highlightScaleFactor, m_shadowTime));
    if (m_shining) sequence.Join(Tweens::Fade(*m_shining, 0.0f, m_shadowTime));
    sequence.SetLink(*this);
    animation = sequence;
}

} // namespace story_ui
