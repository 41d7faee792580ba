/*
 * Stores keys in one curve per property and writes the values at a given time onto the bound node
 * and its components. The Key methods fix the type of value each curve holds, and Apply relies on
 * that when it unpacks results with std::get. Properties without keys are left untouched. The
 * order inside Apply matters: activation comes first, and opacity follows colour.
 */
#include "engine/timeline/AnimationTrack.h"

#include "engine/core/Node.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

#include <algorithm>

namespace engine::timeline {

namespace {

// Accepts a node or a component on one; another kind of object gives null, which makes Apply do
// nothing.
Node* NodeOf(Object& binding) {
    if (auto* node = dynamic_cast<Node*>(&binding)) return node;
    if (auto* component = dynamic_cast<Component*>(&binding)) return &component->GetNode();
    return nullptr;
}

} // namespace

// Edit uses the enum value as an index into a fixed array, so a new property also needs a larger
// array.
void AnimationTrack::KeyPosition(double time, Vec3 value, Interpolation i) { Edit(AnimatedProperty::Position).AddKey(time, value, i); }
void AnimationTrack::KeyRotation(double time, float degrees, Interpolation i) { Edit(AnimatedProperty::Rotation).AddKey(time, degrees, i); }
void AnimationTrack::KeyScale(double time, Vec3 value, Interpolation i) { Edit(AnimatedProperty::Scale).AddKey(time, value, i); }
void AnimationTrack::KeyColor(double time, Color value, Interpolation i) { Edit(AnimatedProperty::Color).AddKey(time, value, i); }
void AnimationTrack::KeyOpacity(double time, float value, Interpolation i) { Edit(AnimatedProperty::Opacity).AddKey(time, value, i); }
void AnimationTrack::KeySprite(double time, ui::SpritePtr sprite) {
    Edit(AnimatedProperty::Sprite).AddKey(time, std::move(sprite), Interpolation::Step);
}
void AnimationTrack::KeyActive(double time, bool active) { Edit(AnimatedProperty::Active).AddKey(time, active, Interpolation::Step); }

double AnimationTrack::ContentEnd() const {
    double end = Track::ContentEnd();
    // A curve without keys reports 0, so it cannot push the end later than the others do.
    for (auto& curve : curves_) end = std::max(end, curve.EndTime());
    return end;
}

void AnimationTrack::Apply(Object& binding, double time) const {
    Node* node = NodeOf(binding);
    if (!node || node->IsDestroyed()) return;
    // Returns null for a property without keys, which also keeps Evaluate from throwing on an
    // empty curve.
    auto curve = [&](AnimatedProperty p) -> const AnimationCurve* {
        const auto& c = Curve(p);
        return c.Empty() ? nullptr : &c;
    };
    // Switching the node on first lets the other keys land on an active node.
    if (auto* c = curve(AnimatedProperty::Active)) {
        const bool active = std::get<bool>(c->Evaluate(time));
        if (node->ActiveSelf() != active) node->SetActive(active);
    }
    if (auto* c = curve(AnimatedProperty::Position)) {
        const Vec3 p = std::get<Vec3>(c->Evaluate(time));
        // A UI rectangle takes x and y as its anchored position, which has no depth, so z goes
        // straight to the transform.
        if (auto* rect = node->GetComponent<ui::RectTransform>()) {
            rect->SetAnchoredPosition(p.XY());
            node->transform.localPosition.z = p.z;
        } else {
            node->transform.localPosition = p;
        }
    }
    if (auto* c = curve(AnimatedProperty::Rotation)) node->transform.localRotation = std::get<float>(c->Evaluate(time));
    if (auto* c = curve(AnimatedProperty::Scale)) node->transform.localScale = std::get<Vec3>(c->Evaluate(time));

    auto* graphic = node->GetComponent<ui::Graphic>();
    auto* skeleton = graphic ? nullptr : node->GetComponent<skeleton::AnimatedSkeleton>();
    // Both lambdas use the skeleton when there is no graphic, so callers must first check that one
    // of the two exists.
    auto getColor = [&]() -> Color { return graphic ? graphic->GetColor() : skeleton->Tint(); };
    auto setColor = [&](Color color) {
        if (graphic) graphic->SetColor(color);
        else skeleton->SetTint(color);
    };
    if (auto* c = curve(AnimatedProperty::Color); c && (graphic || skeleton)) setColor(std::get<Color>(c->Evaluate(time)));
    // Runs after colour so that it replaces only the alpha: a colour key with alpha 1 and an
    // opacity key of 0.3 end at 0.3.
    if (auto* c = curve(AnimatedProperty::Opacity)) {
        const float alpha = std::get<float>(c->Evaluate(time));
        if (graphic || skeleton) {
            Color color = getColor();
            color.a = alpha;
            setColor(color);
        } else if (auto* group = node->GetComponent<ui::UIGroup>()) {
            group->SetAlpha(alpha);
        }
    }
    if (auto* c = curve(AnimatedProperty::Sprite)) {
        if (auto* image = node->GetComponent<ui::Image>()) image->SetSprite(std::get<ui::SpritePtr>(c->Evaluate(time)));
    }
}

} // namespace engine::timeline
