#pragma once

namespace rewards {

// The timers of the game, by the integer their clients agree on.
struct TimerIdentifiers {
    static constexpr int DAILY_REWARD_PAGE = 1;
};

} // namespace rewards
