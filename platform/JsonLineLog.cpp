/*
 * Turns a call name and its fields into one line of JSON and appends it to a file. Each write
 * builds the text first, then lets the rotation check its length against the remembered file size,
 * then appends and adds the length to that size. Errors thrown on this path end in the write
 * itself.
 */
#include "platform/JsonLineLog.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <exception>

namespace platform {

// At least one old file is kept, because rotation moves the full file to ".1".
JsonLineLog::JsonLineLog(engine::DataDirectory directory, std::string fileName, Clock clock, std::uintmax_t maxBytes, int keptFiles)
    : directory_(std::move(directory)), fileName_(std::move(fileName)), clock_(std::move(clock)), maxBytes_(maxBytes),
      keptFiles_(std::max(keptFiles, 1)) {}

void JsonLineLog::RotateIfFull(std::size_t adding) {
    std::error_code ec;
    const auto path = directory_.PathOf(fileName_);
    // The disk is asked only while the size is unknown; a file that cannot be measured, such as a
    // missing one, counts as empty.
    if (!size_) {
        const auto onDisk = std::filesystem::file_size(path, ec);
        size_ = ec ? 0 : onDisk;
    }
    // With a limit of 1000, a file of 950 bytes rotates before a line of 60. An empty file does
    // not, so a line longer than the limit is still written.
    if (*size_ == 0 || *size_ + adding <= maxBytes_) return;
    auto numbered = [&](int n) {
        auto p = path;
        p += fmt::format(".{}", n);
        return p;
    };
    std::filesystem::remove(numbered(keptFiles_), ec);
    // Highest number first, so no file lands on one still to be moved: with 3 kept, ".2" becomes
    // ".3", then ".1" becomes ".2".
    for (int n = keptFiles_ - 1; n >= 1; --n) {
        if (std::filesystem::exists(numbered(n), ec)) std::filesystem::rename(numbered(n), numbered(n + 1), ec);
    }
    std::filesystem::rename(path, numbered(1), ec);
    if (ec) {
        engine::Log::Host().error("Cannot rotate {}: {}", path.string(), ec.message());
        // The size stays as it was, so the line goes to the full file and the next write tries to
        // rotate again.
        return;
    }
    size_ = 0;
}

std::string JsonLineLog::FormatTime(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto ms = floor<milliseconds>(time);
    // Rounding down keeps the milliseconds within 0 to 999 even before 1970: -250 ms gives second
    // -1 and 750 ms.
    const auto secs = floor<seconds>(ms);
    const std::time_t t = system_clock::to_time_t(secs);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[40];
    const auto written = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    char millis[8];
    std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>((ms - secs).count()));
    return std::string(text, written) + millis;
}

void JsonLineLog::Write(const std::string& call, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = FormatTime(clock_());
    line["call"] = call;
    for (const auto& [key, value] : fields.items()) line[key] = value;
    try {
        // Invalid UTF-8 in a game text is replaced rather than failing the whole line.
        const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
        RotateIfFull(text.size());
        directory_.AppendText(fileName_, text);
        *size_ += text.size();
    } catch (const std::exception& e) {
        if (!failureReported_) {
            failureReported_ = true;
            engine::Log::Host().error("Cannot append to {} (lines are lost until it can be written): {}", fileName_, e.what());
        }
    }
}

} // namespace platform
