/*
 * Reads a gift's countdown length and page range from the shared schedule by index.
 */
#pragma once

#include "rewards/DailyGiftsConfig.h"
#include "rewards/TimeSpan.h"

#include <memory>

namespace rewards {

// How long the countdown before each gift runs.
class GiftTiming {
public:
    explicit GiftTiming(std::shared_ptr<const DailyGiftsConfig> config_) : config(std::move(config_)) {}
    // Whole minutes convert to the clock's finer unit without loss, so 90 becomes an hour and a
    // half.
    TimeSpan GetUnlockTime(int index) const { return std::chrono::minutes(config->Entry(index).TimerMinutes()); }
    int Range(int index) const { return config->Entry(index).MaxPage(); }

private:
    std::shared_ptr<const DailyGiftsConfig> config;
};

} // namespace rewards
