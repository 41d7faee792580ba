/*
 * Passes every static call on to the InputSystem of the current engine, so no state lives here.
 * Calls that report input append to that system's queue, while the queries read the state its
 * latest dispatch left. A key or pointer reported now therefore shows in the queries only after
 * the next dispatch.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

void Input::Press(Vec2 p, int id) { InputSystem::Current().Queue({RawPointerEvent::Kind::Press, id, p}); }
void Input::Move(Vec2 p, int id) { InputSystem::Current().Queue({RawPointerEvent::Kind::Move, id, p}); }
void Input::Release(Vec2 p, int id) { InputSystem::Current().Queue({RawPointerEvent::Kind::Release, id, p}); }

void Input::Click(Vec2 p, int id) {
    Press(p, id);
    Release(p, id);
}

void Input::Drag(Vec2 from, Vec2 to, int steps, int id) {
    Press(from, id);
    if (steps < 1) steps = 1;
    // Starts at 1 because the press has already reported `from`. With 4 steps the moves come at
    // 0.25, 0.5, 0.75 and 1 of the way, so the last one is at `to`.
    for (int i = 1; i <= steps; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), id);
    Release(to, id);
}

void Input::PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}
void Input::KeyDown(Key key) { InputSystem::Current().QueueKey(key, true); }
void Input::KeyUp(Key key) { InputSystem::Current().QueueKey(key, false); }
void Input::Wheel(Vec2 delta) { InputSystem::Current().QueueWheel(delta); }

bool Input::GetKeyDown(Key key) { return InputSystem::Current().GetKeyDown(key); }
bool Input::GetKeyUp(Key key) { return InputSystem::Current().GetKeyUp(key); }
bool Input::GetKey(Key key) { return InputSystem::Current().GetKey(key); }
Vec2 Input::WheelDelta() { return InputSystem::Current().WheelDelta(); }
Vec2 Input::PointerPosition() { return InputSystem::Current().PointerPosition(); }
int Input::PointerCount() { return InputSystem::Current().PointerCount(); }
Vec2 Input::ScreenSize() { return InputSystem::Current().ScreenSize(); }
void Input::SetScreenSize(Vec2 size) { InputSystem::Current().SetScreenSize(size); }

} // namespace engine
