#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/RawPointerEvent.h"

#include <map>
#include <set>
#include <variant>
#include <vector>

namespace engine {

class Engine;

// Collects what the host reports (pointers, keys, wheel) and hands it to the
// frame at its input phase, in the order it arrived. One lives in the
// persistent scene of each engine; reach it through Input or Current().
class InputSystem : public Component {
public:
    // The one of the given engine, made when first asked for.
    static InputSystem& Of(Engine& engine);
    // The one of the engine in use (Engine::Current).
    static InputSystem& Current();
    // The one of the given engine if it has been made.
    static InputSystem* Find(const Engine& engine);

    // Host side: queued until the next frame's input phase.
    void Queue(const RawPointerEvent& event);
    void QueueKey(Key key, bool down);
    void QueueWheel(Vec2 delta);

    // Frame side: the state after the latest input phase.
    bool GetKeyDown(Key key) const { return down_.count(key) != 0; }
    bool GetKeyUp(Key key) const { return up_.count(key) != 0; }
    bool GetKey(Key key) const { return held_.count(key) != 0; }
    Vec2 WheelDelta() const { return wheel_; }
    Vec2 PointerPosition() const { return lastPosition_; }
    bool IsPointerDown(int pointerId) const { return pointers_.count(pointerId) != 0; }
    int PointerCount() const { return static_cast<int>(pointers_.size()); }
    const std::map<int, Vec2>& Pointers() const { return pointers_; }

    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size);

    // Raised during the input phase for every pointer change, in order.
    Event<const RawPointerEvent&> PointerInput;
    // Raised during the input phase when the wheel moved, at the pointer position.
    Event<Vec2, Vec2> WheelInput;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct KeyChange {
        Key key;
        bool down;
    };
    struct WheelChange {
        Vec2 delta;
    };
    using Queued = std::variant<RawPointerEvent, KeyChange, WheelChange>;
    void Dispatch();

    std::vector<Queued> queue_;
    std::set<Key> down_, up_, held_;
    std::map<int, Vec2> pointers_;
    Vec2 wheel_{};
    Vec2 lastPosition_{};
    Vec2 screenSize_{1080, 1920};
    Subscription phase_;
};

} // namespace engine
