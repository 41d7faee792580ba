#pragma once

#include "engine/core/Math.h"

#include <utility>
#include <vector>

namespace coloring {

class Pilot;

// Finger gestures on the camera: one finger pans, two pinch, the mouse wheel
// zooms. A gesture starts when its finger count is reached and ends (snapping
// back inside the limits through the smoothing) when the count changes.
class ManualPilot {
public:
    explicit ManualPilot(Pilot& pilot);

    void FingerPressed(int id, engine::Vec2 position);
    void FingerMoved(int id, engine::Vec2 position);
    void FingerReleased(int id);
    // The wheel movement of this frame and the pointer position it happened at.
    void Wheel(engine::Vec2 delta, engine::Vec2 position);

    // One frame of the running gesture, starting one when none runs.
    void Step();

    bool IsScrolling() const { return fingerPositions.size() == 1; }
    bool IsPinching() const { return fingerPositions.size() == 2; }
    bool IsMouseWheelScrolling() const;
    int FingerCount() const { return static_cast<int>(fingerPositions.size()); }
    bool IsGestureRunning() const { return gesture != Gesture::None; }

    // How much one unit of wheel movement zooms (0.1: ten percent).
    float m_wheelZoom = 0.1f;

private:
    enum class Gesture { None, Scroll, Pinch, Wheel };
    struct Finger {
        int id;
        engine::Vec2 position;
        engine::Vec2 pressPosition;
        // Pressed since the last step: a gesture starting now starts from where it was pressed.
        bool fresh;
    };
    Finger* Find(int id);
    engine::Vec2 StartOf(const Finger& finger) const { return finger.fresh ? finger.pressPosition : finger.position; }
    bool StepScroll();
    bool StepPinch();
    bool StepWheel();

    Pilot* pilot;
    std::vector<Finger> fingerPositions;
    Gesture gesture = Gesture::None;
    engine::Vec2 rememberedPosition{};
    float rememberedScale = 1;
    int firstFinger = 0;
    engine::Vec2 firstFingerStart{};
    float startDistance = 1;
    engine::Vec2 wheelDelta{};
    engine::Vec2 wheelPosition{};
};

} // namespace coloring
