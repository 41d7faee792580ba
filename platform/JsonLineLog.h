#pragma once

#include "engine/store/DataDirectory.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>

namespace platform {

// Appends one JSON object per line to a file of the data directory, each
// stamped with the UTC time first. A failed write is reported once on the host
// log and never reaches the caller: losing a diagnostic line must not stop play.
class JsonLineLog {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    JsonLineLog(engine::DataDirectory directory, std::string fileName, Clock clock);

    // Writes {"time": ..., "call": call, <fields in order>}.
    void Write(const std::string& call, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

    const std::string& FileName() const { return fileName_; }
    // "2026-12-30T02:29:48.123Z".
    static std::string FormatTime(std::chrono::system_clock::time_point time);

private:
    engine::DataDirectory directory_;
    std::string fileName_;
    Clock clock_;
    bool failureReported_ = false;
};

} // namespace platform
