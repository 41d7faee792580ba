#pragma once

#include "engine/core/Math.h"

namespace engine {

// One pointer change as the host reports it, in screen pixels (origin bottom-left).
struct RawPointerEvent {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Press;
    int pointerId = 0;
    Vec2 position{};
};

} // namespace engine
