#pragma once

#include <cstdint>

namespace screens {

// How one screen gives way to another.
enum class TransitionType : std::int32_t {
    Simultaneous = 0, // hide the old and show the new at the same time
    HideThenShow = 1,
    ShowThenHide = 2,
    OnlyShow = 3,     // show the new over the old, which stays visible
    OnlyHide = 4,     // hide the old; the one below is not shown again
};

} // namespace screens
