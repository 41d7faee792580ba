/*
 * Scales a UI tree from its reference resolution to the screen and registers it with the engine's
 * EventSystem while enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace engine::ui {

void Canvas::SetReferenceResolution(Vec2 resolution) {
    // Written as a negated comparison so that NaN is refused too; ScaleFactor divides by both
    // sides.
    if (!(resolution.x > 0) || !(resolution.y > 0)) throw ArgumentOutOfRangeError("resolution", "The reference resolution must be positive");
    referenceResolution_ = resolution;
}

Vec2 Canvas::ScreenSize() const { return InputSystem::Of(GetEngine()).ScreenSize(); }

float Canvas::ScaleFactor() const {
    const Vec2 screen = ScreenSize();
    const float logW = std::log2(screen.x / referenceResolution_.x);
    const float logH = std::log2(screen.y / referenceResolution_.y);
    // Mixing logarithms balances doubling against halving: 2160x960 against 1080x1920 gives 1 and
    // -1, so a match of 0.5 yields a factor of 1, where averaging the ratios would give 1.25.
    return std::exp2(Lerp(logW, logH, match_));
}

Vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

void Canvas::SetSortOrder(int order) {
    if (order == sortOrder_) return;
    sortOrder_ = order;
    // The draw order of the canvases changed.
    GetEngine().NoteHierarchyChange();
}

void Canvas::SetTexts(std::shared_ptr<const TextTable> texts) {
    if (texts == texts_) return;
    texts_ = std::move(texts);
    for (auto* label : GetNode().GetComponentsInChildren<Label>(true)) label->Resolve();
}

void Canvas::OnEnable() { EventSystem::Of(GetEngine()).AddCanvas(*this); }

void Canvas::OnDisable() {
    // Find, unlike Of, does not create an EventSystem, so disabling a canvas during teardown
    // cannot bring one back.
    if (auto* events = EventSystem::Find(GetEngine())) events->RemoveCanvas(*this);
}

} // namespace engine::ui
