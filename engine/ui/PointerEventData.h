#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}

namespace engine::ui {

// What a pointer handler learns about the pointer. Positions are screen pixels.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};           // movement since the previous event of this pointer
    Vec2 scrollDelta{};     // wheel movement, for scroll handlers
    bool dragging = false;
    Ref<Node> pressTarget;  // the node that took the press, if any
    Ref<Node> hitTarget;    // the node whose graphic is under the pointer now, if any
};

} // namespace engine::ui
