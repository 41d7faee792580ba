/*
 * Splits a time span into clock fields, dropping any fraction of a second.
 */
#include "rewards/CountdownText.h"

#include <fmt/format.h>

namespace rewards {

std::string FormatCountdown(TimeSpan remaining) {
    if (remaining < TimeSpan::zero()) return {};
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    // Whole days drop out: 25 h 1 min 5 s prints as 01:01:05.
    const long long hours = (seconds / 3600) % 24;
    const long long minutes = (seconds / 60) % 60;
    const long long secs = seconds % 60;
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, secs);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
}

} // namespace rewards
