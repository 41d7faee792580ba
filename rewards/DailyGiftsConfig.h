#pragma once

#include "rewards/GiftConfig.h"

#include <filesystem>
#include <vector>

namespace rewards {

// The daily-gift schedule: one entry per successive gift, the last one for every gift after it.
class DailyGiftsConfig {
public:
    std::vector<GiftConfig> m_gifts;

    // The entry of the n-th gift (from 0).
    const GiftConfig& Entry(int index) const;

    // Reads {"gifts":[{"timerMinutes":M,"maxPage":P}, ...]}; a bad file fails
    // with a ContentError naming the file, the place and the problem.
    static DailyGiftsConfig Load(const std::filesystem::path& file);
};

} // namespace rewards
