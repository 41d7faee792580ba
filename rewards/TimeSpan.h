#pragma once

#include <chrono>

namespace rewards {

// Spans and instants of the UTC wall clock.
using TimeSpan = std::chrono::system_clock::duration;
using DateTime = std::chrono::system_clock::time_point;

// The end time of a timer that was never armed or was cancelled.
inline constexpr DateTime NEVER = DateTime::max();

} // namespace rewards
