#include "monetisation/ToastPanel.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

namespace monetisation {

namespace {

// UI objects are placed by their rectangle, anything else by its node.
engine::Vec3 LocalPosition(const engine::Node& node) {
    if (auto* rect = node.GetComponent<engine::ui::RectTransform>()) {
        const engine::Vec2 p = rect->LocalPosition();
        return {p.x, p.y, node.transform.localPosition.z};
    }
    return node.transform.localPosition;
}

void SetLocalPosition(engine::Node& node, engine::Vec3 position) {
    if (auto* rect = node.GetComponent<engine::ui::RectTransform>()) {
        rect->SetLocalPosition({position.x, position.y});
    } else {
        node.transform.localPosition = position;
    }
}

engine::tween::Tween MoveLocalY(engine::Node& node, float y, double seconds) {
    engine::Ref<engine::Node> ref(&node);
    return engine::tween::Tweens::To<float>(
               [ref] { return ref ? LocalPosition(*ref).y : 0.0f; },
               [ref](float value) {
                   if (auto* n = ref.Get()) {
                       auto p = LocalPosition(*n);
                       p.y = value;
                       SetLocalPosition(*n, p);
                   }
               },
               y, seconds)
        .SetLink(node);
}

// Where a panel rests. A UI panel rests at its anchored position, which holds
// however its canvas is sized; its local position depends on the parent's size.
engine::Vec2 RestOf(const engine::Node& node) {
    if (auto* rect = node.GetComponent<engine::ui::RectTransform>()) return rect->AnchoredPosition();
    return node.transform.localPosition.XY();
}

void PutAtRest(engine::Node& node, engine::Vec2 rest) {
    if (auto* rect = node.GetComponent<engine::ui::RectTransform>()) {
        rect->SetAnchoredPosition(rest);
    } else {
        node.transform.localPosition.x = rest.x;
        node.transform.localPosition.y = rest.y;
    }
}

} // namespace

void ToastPanel::Awake() {
    rest = RestOf(GetNode());
    group = engine::Ref<engine::ui::UIGroup>(GetNode().GetComponent<engine::ui::UIGroup>());
    if (!GetNode().Children().empty()) {
        bg = engine::Ref<engine::Node>(GetNode().Children().front().get());
        oriPos = LocalPosition(*bg);
    }
}

void ToastPanel::Show(const std::string& text, float time, engine::tween::Ease backgroundEase) {
    if (auto* label = tips.Get()) label->SetText(text.empty() ? DEFAULT_TEXT : text);
    if (isShow) Hide();
    isShow = true;
    if (auto* background = bg.Get()) {
        SetLocalPosition(*background, oriPos);
        background->SetActive(true);
    }
    if (auto* g = group.Get()) fade = engine::tween::Tweens::Fade(*g, 1.0f, 0.8).SetEase(engine::tween::Ease::OutSine);
    if (auto* background = bg.Get()) rise = MoveLocalY(*background, oriPos.y + RISE, time).SetEase(backgroundEase);
    // The panel moves up by its height from where it rests (and Hide puts it back there).
    PutAtRest(GetNode(), rest);
    drop = MoveLocalY(GetNode(), LocalPosition(GetNode()).y + PANEL_HEIGHT, 0.5).SetEase(engine::tween::Ease::InExpo);
    engine::Ref<ToastPanel> self(this);
    timedHide = engine::tween::Tweens::DelayedCall(HIDE_AFTER_SECONDS, engine::BindTo(self, [](ToastPanel& panel) { panel.Hide(); }))
                    .SetLink(GetNode());
}

void ToastPanel::KillAnimations() {
    fade.Kill();
    rise.Kill();
    drop.Kill();
    timedHide.Kill();
}

void ToastPanel::Hide() {
    // A restarted toast begins afresh, so the running animations of the last one stop here.
    KillAnimations();
    if (auto* g = group.Get()) g->SetAlpha(0);
    PutAtRest(GetNode(), rest);
    isShow = false;
    if (auto* background = bg.Get()) background->SetActive(false);
}

} // namespace monetisation
