#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/RawPointerEvent.h"
#include "engine/ui/PointerEventData.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

// Turns the input layer's pointer changes into UI events: it hit-tests the
// canvases in draw order (topmost first) and sends press, release, click and
// drag events to the handlers of the touched element. One lives in the
// persistent scene of each engine, created with the first canvas.
class EventSystem : public Component {
public:
    // The one of the given engine, made when first asked for.
    static EventSystem& Of(Engine& engine);
    // The one of the engine in use (Engine::Current).
    static EventSystem& Current();
    static EventSystem* TryCurrent();
    // The one of the given engine if it has been made.
    static EventSystem* Find(const Engine& engine);

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // Every graphic of the enabled root canvases, in the order they are drawn.
    // The list is built again only when the node trees change.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // Graphics a touch at this point may hit, topmost first.
    std::vector<Graphic*> RaycastAll(Vec2 screenPoint) const;
    // The graphic a touch at this point hits, or null.
    Graphic* Raycast(Vec2 screenPoint) const;
    // What Raycast answers for each of these points, each graphic measured once for all of them.
    std::vector<Graphic*> RaycastEach(const std::vector<Vec2>& screenPoints) const;

    // Movement in pixels after which a press becomes a drag.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct PointerState {
        Vec2 pressPosition{};
        Vec2 position{};
        Ref<Node> pressNode;
        Ref<Node> clickNode;
        Ref<Node> dragNode;
        bool dragging = false;
        bool eligibleForClick = true;
        // The event of this pointer at `at`: its press, and its move since it was last at `position`.
        PointerEventData EventAt(int id, Vec2 at) const;
    };
    void OnPointer(const RawPointerEvent& event);
    void OnWheel(Vec2 delta, Vec2 position);
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);

    const std::vector<Graphic*>& DrawOrder() const;

    std::vector<Ref<Canvas>> canvases_;
    mutable std::vector<Graphic*> drawOrder_;
    mutable std::uint64_t drawOrderVersion_ = 0;
    mutable bool drawOrderStale_ = true;
    std::map<int, PointerState> pointers_;
    float dragThreshold_ = 10;
    Subscription pointerInput_;
    Subscription wheelInput_;
};

} // namespace engine::ui
