/*
 * Host calls append pointer, key and wheel changes to one queue, and Dispatch, subscribed to the
 * engine's input phase, drains it. Sharing a queue keeps the order between the three kinds. For
 * pointers and the wheel the state is updated before the event is raised, so a handler that
 * queries the system already sees the change it is told about.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

InputSystem& InputSystem::Of(Engine& engine) { return engine.HostSystem<InputSystem>("Input"); }

InputSystem& InputSystem::Current() { return Of(Engine::Current()); }

InputSystem* InputSystem::Find(const Engine& engine) { return engine.FindHostSystem<InputSystem>(); }

void InputSystem::Awake() {
    phase_ = GetEngine().Phase(FramePhase::Input).Subscribe([this](const FrameTime&) { Dispatch(); });
}

// The phase callback captures `this`, so the subscription must not outlive the component.
void InputSystem::OnDestroy() { phase_.Reset(); }

void InputSystem::Queue(const RawPointerEvent& event) { queue_.emplace_back(event); }

void InputSystem::QueueKey(Key key, bool down) { queue_.emplace_back(KeyChange{key, down}); }

void InputSystem::QueueWheel(Vec2 delta) { queue_.emplace_back(WheelChange{delta}); }

void InputSystem::SetScreenSize(Vec2 size) {
    // The negated comparisons reject NaN as well as zero and negative sizes.
    if (!(size.x > 0) || !(size.y > 0)) throw ArgumentOutOfRangeError("size", "The screen must have a positive size");
    screenSize_ = size;
}

void InputSystem::Dispatch() {
    // These three cover a single dispatch, while held_ and pointers_ carry over until a release
    // arrives.
    down_.clear();
    up_.clear();
    wheel_ = {};
    // Handlers may queue more input; that belongs to the next frame.
    auto queue = std::move(queue_);
    // A moved-from vector has no guaranteed content, so it is emptied before handlers can add to
    // it.
    queue_.clear();
    for (auto& item : queue) {
        if (auto* pointer = std::get_if<RawPointerEvent>(&item)) {
            lastPosition_ = pointer->position;
            if (pointer->kind == RawPointerEvent::Kind::Release) pointers_.erase(pointer->pointerId);
            else pointers_[pointer->pointerId] = pointer->position;
            PointerInput.Raise(*pointer);
        } else if (auto* key = std::get_if<KeyChange>(&item)) {
            // A press and release in one batch leave the key in both down_ and up_ but not in
            // held_, so a tap shorter than a frame is still seen.
            if (key->down) {
                down_.insert(key->key);
                held_.insert(key->key);
            } else {
                up_.insert(key->key);
                held_.erase(key->key);
            }
        } else if (auto* wheel = std::get_if<WheelChange>(&item)) {
            wheel_ += wheel->delta;
            WheelInput.Raise(wheel->delta, lastPosition_);
        }
    }
}

} // namespace engine
