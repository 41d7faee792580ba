#pragma once

#include "engine/store/DataDirectory.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Appends one JSON object per line to a file of the data directory, each
// stamped with the UTC time first. A failed write is reported once on the host
// log and never reaches the caller: losing a diagnostic line must not stop play.
// The file is rotated by size, keeping the last few, so it never grows without end.
class JsonLineLog {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // A file that reaches this size is rotated: "<name>.1" is the newest old one.
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = std::uintmax_t{1024} * 1024;
    static constexpr int DEFAULT_KEPT_FILES = 3;

    JsonLineLog(engine::DataDirectory directory, std::string fileName, Clock clock, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES,
                int keptFiles = DEFAULT_KEPT_FILES);

    // Writes {"time": ..., "call": call, <fields in order>}.
    void Write(const std::string& call, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

    const std::string& FileName() const { return fileName_; }
    // "2026-12-30T02:29:48.123Z".
    static std::string FormatTime(std::chrono::system_clock::time_point time);

private:
    void RotateIfFull(std::size_t adding);

    engine::DataDirectory directory_;
    std::string fileName_;
    Clock clock_;
    std::uintmax_t maxBytes_;
    int keptFiles_;
    // Size of the file as far as this log knows; read from the disk on the first write.
    std::optional<std::uintmax_t> size_;
    bool failureReported_ = false;
};

} // namespace platform
