#include "coloring/ManualPilot.h"

#include "coloring/Pilot.h"

#include <algorithm>
#include <cmath>

namespace coloring {

ManualPilot::ManualPilot(Pilot& pilot_) : pilot(&pilot_) {}

engine::Vec2* ManualPilot::Find(int id) {
    for (auto& [fid, pos] : fingerPositions) {
        if (fid == id) return &pos;
    }
    return nullptr;
}

void ManualPilot::FingerPressed(int id, engine::Vec2 position) {
    if (auto* p = Find(id)) *p = position;
    else fingerPositions.emplace_back(id, position);
}

void ManualPilot::FingerMoved(int id, engine::Vec2 position) {
    if (auto* p = Find(id)) *p = position;
}

void ManualPilot::FingerReleased(int id) {
    std::erase_if(fingerPositions, [id](const auto& f) { return f.first == id; });
}

void ManualPilot::Wheel(engine::Vec2 delta, engine::Vec2 position) {
    wheelDelta += delta;
    wheelPosition = position;
}

bool ManualPilot::IsMouseWheelScrolling() const { return std::abs(wheelDelta.y) > 0.01f; }

void ManualPilot::Step() {
    if (gesture == Gesture::None) {
        if (IsScrolling()) {
            gesture = Gesture::Scroll;
            rememberedPosition = pilot->CurrentPosition();
            firstFinger = fingerPositions[0].first;
            firstFingerStart = fingerPositions[0].second;
        } else if (IsPinching()) {
            gesture = Gesture::Pinch;
            rememberedScale = pilot->CurrentScale();
            startDistance = std::max(1.0f, (fingerPositions[0].second - fingerPositions[1].second).Length());
        } else if (IsMouseWheelScrolling()) {
            gesture = Gesture::Wheel;
        }
    }
    bool running = false;
    switch (gesture) {
    case Gesture::None: break;
    case Gesture::Scroll: running = StepScroll(); break;
    case Gesture::Pinch: running = StepPinch(); break;
    case Gesture::Wheel: running = StepWheel(); break;
    }
    if (!running) gesture = Gesture::None;
    wheelDelta = {};
}

bool ManualPilot::StepScroll() {
    if (!IsScrolling() || fingerPositions[0].first != firstFinger) {
        pilot->TargetPosition = pilot->ClampPosition(pilot->TargetPosition);
        return false;
    }
    const auto delta = pilot->ScaleVector(fingerPositions[0].second - firstFingerStart);
    pilot->SetPositionElastic(rememberedPosition + delta);
    return true;
}

bool ManualPilot::StepPinch() {
    if (!IsPinching()) {
        pilot->ClampScale();
        pilot->ClampPosition();
        return false;
    }
    const auto a = fingerPositions[0].second, b = fingerPositions[1].second;
    const float d = (a - b).Length();
    pilot->SetScaleElastic(rememberedScale * d / startDistance, (a + b) * 0.5f);
    return true;
}

bool ManualPilot::StepWheel() {
    if (!IsMouseWheelScrolling()) {
        pilot->ClampScale();
        pilot->ClampPosition();
        return false;
    }
    pilot->SetScaleElastic((wheelDelta.y * m_wheelZoom + 1) * pilot->CurrentScale(), wheelPosition);
    return true;
}

} // namespace coloring
