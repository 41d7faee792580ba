#pragma once

#include "rewards/TimeSpan.h"

#include <string>

namespace rewards {

// The gift countdown as the player reads it: "mm:ss" under an hour,
// "hh:mm:ss" from an hour on (hours of the day only), nothing once it has ended.
std::string FormatCountdown(TimeSpan remaining);

} // namespace rewards
