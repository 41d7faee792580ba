#pragma once

#include "engine/store/SettingsStore.h"
#include "rewards/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rewards {

class Timer;

// Keeps the end times of the armed timers under "timersValue" in the settings
// store, as {"m_data":[{"m_id":1,"m_endTime":<ticks>}]}: ticks of 100 ns since
// 0001-01-01 UTC with bit 62 set to mark the value as UTC.
class TimerSaver {
public:
    static constexpr const char* KEY = "timersValue";
    static constexpr const char* EMPTY = "{\"m_data\":[]}";

    using Timers = std::vector<std::pair<int, std::unique_ptr<Timer>>>;

    struct TimerData {
        std::int32_t m_id = 0;
        std::int64_t m_endTime = 0;
    };

    TimerSaver(std::shared_ptr<engine::ISettingsStore> store, Timers& timers);

    void Save() const;
    // The stored records; a bad record is reported and skipped, unreadable data is read as no timers.
    std::vector<TimerData> Load() const;

    static std::int64_t Encode(DateTime time);
    static DateTime Decode(std::int64_t value);

private:
    std::shared_ptr<engine::ISettingsStore> store;
    Timers* timers;
};

} // namespace rewards
