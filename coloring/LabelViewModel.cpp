/*
 * Holds one label's state; each setter drops a change that is too small, and stores the value
 * before raising its event so that handlers read the new state.
 */
#include "coloring/LabelViewModel.h"

#include <cmath>

namespace coloring {

namespace {
// The tolerance is relative above 1 and fixed at 1e-6 below: at 200 it is 0.0002.
bool Approximately(float a, float b) {
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}
} // namespace

void LabelViewModel::SetText(const std::string& value) {
    if (text == value) return;
    text = value;
    ContentChanged.Raise();
}

void LabelViewModel::SetPosition(engine::Vec2 value) {
    const auto d = value - position;
    // Compares squared lengths, so moves shorter than 0.00001 are ignored.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    position = value;
    PointChanged.Raise();
}

void LabelViewModel::SetSize(float value) {
    if (Approximately(size, value)) return;
    size = value;
    PointChanged.Raise();
}

void LabelViewModel::SetScale(float value) {
    if (Approximately(scale, value)) return;
    scale = value;
    PointChanged.Raise();
}

void LabelViewModel::SetVisible(bool value) {
    if (visible == value) return;
    visible = value;
    VisibilityChanged.Raise();
}

void LabelViewModel::SetActive(bool value) {
    if (active == value) return;
    active = value;
    VisibilityChanged.Raise();
}

} // namespace coloring
