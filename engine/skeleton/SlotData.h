#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine::skeleton {

// A slot of the skeleton data: the bone it hangs on and the attachment it
// shows in the setup pose (empty: none). Slots are drawn in their order.
struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    std::string attachment;
    Color color = Color::White();
};

} // namespace engine::skeleton
