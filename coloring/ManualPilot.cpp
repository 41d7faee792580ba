/*
 * Turns finger and wheel input into camera moves. The input methods only record what happened;
 * Step picks a gesture, applies it through the pilot and clears the input it has used up. A
 * gesture stays chosen until its own step method reports its end, and only a later Step can start
 * another.
 */
#include "coloring/ManualPilot.h"

#include "coloring/Pilot.h"

#include <algorithm>
#include <cmath>

namespace coloring {

ManualPilot::ManualPilot(Pilot& pilot_) : pilot(&pilot_) {}

ManualPilot::Finger* ManualPilot::Find(int id) {
    for (auto& finger : fingerPositions) {
        if (finger.id == id) return &finger;
    }
    return nullptr;
}

void ManualPilot::FingerPressed(int id, engine::Vec2 position) {
    // Pressing an id that is already down restarts its record from the new position.
    if (auto* f = Find(id)) *f = {id, position, position, true};
    else fingerPositions.push_back({id, position, position, true});
}

void ManualPilot::FingerMoved(int id, engine::Vec2 position) {
    if (auto* f = Find(id)) f->position = position;
}

void ManualPilot::FingerReleased(int id) {
    std::erase_if(fingerPositions, [id](const Finger& f) { return f.id == id; });
}

void ManualPilot::Wheel(engine::Vec2 delta, engine::Vec2 position) {
    // Wheel deltas add up until the next Step, while only the latest position is kept.
    wheelDelta += delta;
    wheelPosition = position;
}

bool ManualPilot::IsMouseWheelScrolling() const { return std::abs(wheelDelta.y) > 0.01f; }

void ManualPilot::Step() {
    // The starting position or scale is remembered once, when the gesture begins; scroll is tried
    // before pinch and pinch before wheel.
    if (gesture == Gesture::None) {
        if (IsScrolling()) {
            gesture = Gesture::Scroll;
            rememberedPosition = pilot->CurrentPosition();
            firstFinger = fingerPositions[0].id;
            firstFingerStart = StartOf(fingerPositions[0]);
        } else if (IsPinching()) {
            gesture = Gesture::Pinch;
            rememberedScale = pilot->CurrentScale();
            // At least 1, because StepPinch divides by it.
            startDistance = std::max(1.0f, (StartOf(fingerPositions[0]) - StartOf(fingerPositions[1])).Length());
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
    // Cleared after each Step, so a wheel gesture ends at the first Step without new wheel input.
    wheelDelta = {};
    for (auto& finger : fingerPositions) finger.fresh = false;
}

bool ManualPilot::StepScroll() {
    // If another finger has taken the first slot, the scroll ends, since the remembered start
    // belongs to the old finger. Ending clamps the position that the elastic moves may have pulled
    // too far.
    if (!IsScrolling() || fingerPositions[0].id != firstFinger) {
        pilot->ClampPosition();
        return false;
    }
    // Measured from the start of the gesture and not from the last step, so elastic resistance
    // does not build up.
    const auto delta = pilot->ScaleVector(fingerPositions[0].position - firstFingerStart);
    pilot->SetPositionElastic(rememberedPosition + delta);
    return true;
}

bool ManualPilot::StepPinch() {
    if (!IsPinching()) {
        pilot->ClampScale();
        pilot->ClampPosition();
        return false;
    }
    const auto a = fingerPositions[0].position, b = fingerPositions[1].position;
    const float d = (a - b).Length();
    // Fingers that start 100 apart and reach 200 double the remembered scale, around their
    // midpoint.
    pilot->SetScaleElastic(rememberedScale * d / startDistance, (a + b) * 0.5f);
    return true;
}

bool ManualPilot::StepWheel() {
    if (!IsMouseWheelScrolling()) {
        pilot->ClampScale();
        pilot->ClampPosition();
        return false;
    }
    // Works on the current scale, so successive wheel steps multiply.
    pilot->SetScaleElastic((wheelDelta.y * m_wheelZoom + 1) * pilot->CurrentScale(), wheelPosition);
    return true;
}

} // namespace coloring
