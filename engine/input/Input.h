#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

// The one way input reaches the game: the host (a window, a text front-end or
// a test) reports pointers at screen positions and keys; the frame delivers
// them at its next input phase, where the UI hit-tests pointer events.
// Screen positions are pixels with the origin at the bottom-left corner.
class Input {
public:
    static void Press(Vec2 screenPoint, int pointerId = 0);
    static void Move(Vec2 screenPoint, int pointerId = 0);
    static void Release(Vec2 screenPoint, int pointerId = 0);
    // Press and release at the same point in the same frame.
    static void Click(Vec2 screenPoint, int pointerId = 0);
    // Press at `from`, then `steps` moves ending at `to`, then release, all in one frame.
    static void Drag(Vec2 from, Vec2 to, int steps = 4, int pointerId = 0);

    // A key pressed and released within one frame.
    static void PressKey(Key key);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    // Mouse wheel movement (y: positive away from the user).
    static void Wheel(Vec2 delta);

    // State of the current frame.
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetKey(Key key);
    static Vec2 WheelDelta();
    static Vec2 PointerPosition();
    static int PointerCount();

    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 size);
};

} // namespace engine
