/*
 * Loads the gift schedule from JSON and looks up its entries by gift index. Load checks each entry
 * as it reads it and refuses an empty list, so a schedule it returns has at least one gift. Entry
 * still tests for emptiness, because a default-constructed config holds no gifts.
 */
#include "rewards/DailyGiftsConfig.h"

#include "engine/assets/JsonDocument.h"
#include "engine/core/Errors.h"
#include "rewards/TimeSpan.h"

#include <algorithm>
#include <chrono>

namespace rewards {

const GiftConfig& DailyGiftsConfig::Entry(int index) const {
    if (m_gifts.empty()) throw engine::InvalidOperationError("The daily-gift schedule has no entry");
    // Clamping repeats the ends: with three entries, index 5 gives entry 2 and index -1 gives
    // entry 0.
    return m_gifts[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(m_gifts.size()) - 1))];
}

DailyGiftsConfig DailyGiftsConfig::Load(const std::filesystem::path& file) {
    const auto doc = engine::JsonDocument::Load(file);
    const auto root = doc->Root();
    root.AllowOnly({"gifts"});
    DailyGiftsConfig config;
    const auto gifts = root["gifts"];
    if (!gifts.IsArray()) gifts.Fail("expected an array of gifts");
    for (const auto& entry : gifts.Items()) {
        entry.AllowOnly({"timerMinutes", "maxPage"});
        GiftConfig gift;
        gift.m_timerMinutes = entry.Int("timerMinutes");
        gift.m_maxPage = entry.Int("maxPage");
        // Zero is accepted. Failing on the field, not on the entry, ties the error to the value at
        // fault.
        if (gift.m_timerMinutes < 0) entry["timerMinutes"].Fail("a countdown cannot be negative");
        // A countdown is armed as a span of the wall clock, which holds about 292 years.
        if (gift.m_timerMinutes > std::chrono::duration_cast<std::chrono::minutes>(TimeSpan::max()).count()) {
            entry["timerMinutes"].Fail("a countdown longer than the clock can hold");
        }
        if (gift.m_maxPage < 1) entry["maxPage"].Fail("a gift must be drawn from at least one page");
        config.m_gifts.push_back(gift);
    }
    if (config.m_gifts.empty()) gifts.Fail("the schedule needs at least one gift");
    return config;
}

} // namespace rewards
