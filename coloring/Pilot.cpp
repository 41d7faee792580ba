/*
 * Moves and zooms the picture's rectangle towards a target position and scale. Gestures and other
 * callers change only the targets, through the elastic setters or the clamps; UpdateCamera then
 * brings the rectangle closer frame by frame, or sets it at once when Smooth is off. The displayed
 * scale is not stored but derived from the rectangle's width against startingWidth, so the
 * starting size must be right before a scale is read or set.
 */
#include "coloring/Pilot.h"

#include "coloring/PilotMath.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace coloring {

namespace {
engine::Vec2 Mul(engine::Vec2 a, engine::Vec2 b) { return {a.x * b.x, a.y * b.y}; }
} // namespace

Pilot::Pilot(engine::Ref<engine::ui::RectTransform> transform_, engine::ui::Rect scrollRect_, float minScale_, float maxScale_,
             ElasticitySettings elasticity_)
    : transform(std::move(transform_)), minScale(minScale_), maxScale(maxScale_), scrollRect(scrollRect_), elasticity(elasticity_) {
    auto* rect = transform.Get();
    startingSizeDelta = rect ? rect->Size() : engine::Vec2{1, 1};
    startingWidth = startingSizeDelta.x > 0 ? startingSizeDelta.x : 1.0f;
    startPosition = rect ? rect->LocalPosition() : engine::Vec2{};
    // Needs startingWidth from above; for a rectangle with a positive width the result is 1.
    startScale = CurrentScale();
    TargetScale = startScale;
    TargetPosition = startPosition;
}

// A picture 800 wide at rest and 1200 wide now has scale 1.5. Only the width counts, as SetSize
// scales both sides alike.
float Pilot::CurrentScale() const {
    auto* rect = transform.Get();
    return rect ? rect->Size().x / startingWidth : 1.0f;
}

engine::Vec2 Pilot::CurrentPosition() const {
    auto* rect = transform.Get();
    return rect ? rect->LocalPosition() : engine::Vec2{};
}

void Pilot::SetStartingSize(engine::Vec2 size) {
    startingSizeDelta = size;
    startingWidth = size.x > 0 ? size.x : 1.0f;
    Repose();
}

void Pilot::SetSize(float scale) {
    if (auto* rect = transform.Get()) rect->SetSize(startingSizeDelta * scale);
}

void Pilot::UpdateCamera(float deltaTime) {
    auto* rect = transform.Get();
    if (!rect) return;
    if (!Smooth) {
        SetSize(TargetScale);
        rect->SetLocalPosition(TargetPosition);
        ScaleUpdated.Raise();
        return;
    }
    const auto current = rect->LocalPosition();
    // Movement stops within one unit of the target and scaling within 0.0001, so the picture may
    // rest slightly off its targets.
    if ((TargetPosition - current).Length() >= 1.0f) {
        const auto next = PilotMath::SmoothDamp(current, TargetPosition, smoothVelocity, elasticity.smoothTime, deltaTime);
        if (!std::isnan(next.x) && !std::isnan(next.y)) rect->SetLocalPosition(next);
    }
    const float scale = CurrentScale();
    if (std::abs(scale - TargetScale) >= 0.0001f) {
        const float next = PilotMath::SmoothDamp(scale, TargetScale, smoothScaleVelocity, elasticity.smoothTime, deltaTime);
        if (!std::isnan(next)) {
            SetSize(next);
            ScaleUpdated.Raise();
        }
    }
}

void Pilot::Repose() {
    SetSize(1);
    const auto centre = scrollRect.Center();
    if (auto* rect = transform.Get()) rect->SetLocalPosition(centre);
    TargetScale = 1;
    TargetPosition = centre;
    // Speed left from an earlier movement would otherwise carry into the next smoothed one.
    smoothVelocity = {};
    smoothScaleVelocity = 0;
    ScaleUpdated.Raise();
}

engine::ui::Rect Pilot::RectAt(engine::Vec2 position, engine::Vec2 size) const {
    return {position.x - size.x / 2, position.y - size.y / 2, size.x, size.y};
}

void Pilot::SetPositionElastic(engine::Vec2 p) {
    auto* rect = transform.Get();
    const auto size = rect ? rect->Size() : startingSizeDelta;
    // The limits come from the displayed size, not the target scale. A 1200 x 800 picture in a
    // 1000 x 600 viewport may move 100 units each way from the viewport's centre before the
    // elastic part begins.
    TargetPosition = PilotMath::ElasticClamp(p, PilotMath::GetFreeMoveRect(RectAt(CurrentPosition(), size), scrollRect), elasticity.position);
}

float Pilot::SetScaleElastic(float s) {
    TargetScale = PilotMath::ElasticClamp(s, minScale, maxScale, elasticity.scale);
    return TargetScale;
}

float Pilot::SetScaleElastic(float s, engine::Vec2 anchor) {
    // Read before SetScaleElastic overwrites TargetScale, since the compensation needs the ratio
    // of new to old.
    const float from = TargetScale;
    const float to = SetScaleElastic(s);
    CompensateScale(from, to, anchor);
    return to;
}

void Pilot::CompensateScale(float from, float to, engine::Vec2 anchor) {
    auto* rect = transform.Get();
    if (!rect || from == 0) return;
    const auto a = rect->ScreenToLocal(anchor);
    // A point at offset a ends up at a * to / from after the zoom, so the picture moves by the
    // difference. Going from 1 to 2 with a.x = 100 moves it by -100, and the point, now 200 from
    // the centre, stays in place.
    TargetPosition = CurrentPosition() + a * (1 - to / from);
}

engine::Vec2 Pilot::ClampPosition(engine::Vec2 p) const {
    auto* rect = transform.Get();
    const auto size = rect ? rect->Size() : startingSizeDelta;
    return PilotMath::Clamp(p, PilotMath::GetFreeMoveRect(RectAt(CurrentPosition(), size), scrollRect));
}

engine::Vec2 Pilot::ClampPosition(engine::Vec2 p, float scale) const {
    return PilotMath::Clamp(p, PilotMath::GetFreeMoveRect(RectAt(CurrentPosition(), startingSizeDelta * scale), scrollRect));
}

float Pilot::ClampScale(float s) const {
    // std::clamp requires minScale to be no greater than maxScale.
    return std::clamp(s, minScale, maxScale);
}

// Gives the picture position that brings a normalized page point to the viewport's centre. For x
// 0.25, a width of 1000 and scale 2 that is 0.25 * 2000 = 500 to the right of the centre.
engine::Vec2 Pilot::NormalToLocal(engine::Vec2 normal, float scale) const {
    // The viewport's centre is its origin when its pivot is centred; any other pivot is taken into account.
    return Mul(Half - normal, startingSizeDelta * scale) + scrollRect.Center();
}

engine::Vec2 Pilot::ScaleVector(engine::Vec2 v) const {
    auto* rect = transform.Get();
    auto* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return v;
    // Subtracting the converted origin removes the parent's offset, which must not affect a
    // vector.
    return parent->WorldToLocal(v) - parent->WorldToLocal({0, 0});
}

} // namespace coloring
