#include "rewards/TimerSaver.h"

#include "engine/assets/CheckedJson.h"
#include "engine/core/Log.h"
#include "rewards/Timer.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace rewards {

namespace {

// 100 ns ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;
constexpr std::int64_t UTC_KIND = 0x4000000000000000LL;
constexpr std::int64_t TICKS_MASK = 0x3FFFFFFFFFFFFFFFLL;
using DateTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

} // namespace

TimerSaver::TimerSaver(std::shared_ptr<engine::ISettingsStore> store_, Timers& timers_) : store(std::move(store_)), timers(&timers_) {}

std::int64_t TimerSaver::Encode(DateTime time) {
    const auto sinceUnix = std::chrono::duration_cast<DateTimeTicks>(time.time_since_epoch()).count();
    return (sinceUnix + UNIX_EPOCH_TICKS) | UTC_KIND;
}

DateTime TimerSaver::Decode(std::int64_t value) {
    const std::int64_t sinceUnix = (value & TICKS_MASK) - UNIX_EPOCH_TICKS;
    // Ends beyond what the clock can hold are as good as never.
    const auto limit = std::chrono::duration_cast<DateTimeTicks>(DateTime::duration::max()).count();
    if (sinceUnix >= limit) return NEVER;
    // Ends before 1970 (the stored 0 ticks of an end never set, say) are long
    // over; the clock's first instants would leave no room to count the time
    // since them, so they all end at 1970.
    if (sinceUnix < 0) return DateTime();
    return DateTime(std::chrono::duration_cast<DateTime::duration>(DateTimeTicks(sinceUnix)));
}

void TimerSaver::Save() const {
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const auto& [id, timer] : *timers) {
        if (!timer->IsTicking()) continue;
        data.push_back({{"m_id", id}, {"m_endTime", Encode(timer->EndTime())}});
    }
    store->SetString(KEY, nlohmann::ordered_json{{"m_data", data}}.dump());
}

std::vector<TimerSaver::TimerData> TimerSaver::Load() const {
    std::vector<TimerData> records;
    const std::string text = store->GetString(KEY, EMPTY);
    // The stored text stays until the next change rewrites it; a bad record is
    // skipped and costs no other.
    nlohmann::json entries;
    try {
        entries = nlohmann::json::parse(text).at("m_data");
        if (!entries.is_array()) throw std::invalid_argument("m_data is no list but " + std::string(entries.type_name()));
    } catch (const std::exception& e) {
        engine::Log::Host().error("Stored \"{}\" is unreadable and is treated as no timers: {}", KEY, e.what());
        return records;
    }
    std::size_t skipped = 0;
    std::string first;
    for (const auto& entry : entries) {
        try {
            records.push_back({engine::CheckedInt(entry.at("m_id")), engine::CheckedInt64(entry.at("m_endTime"))});
        } catch (const std::exception& e) {
            if (skipped++ == 0) first = entry.dump() + " (" + e.what() + ")";
        }
    }
    if (skipped > 0) engine::Log::Host().error("Stored \"{}\" has records that are no timer, which are skipped ({} of them, the first {})", KEY, skipped, first);
    return records;
}

} // namespace rewards
