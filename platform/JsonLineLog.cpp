#include "platform/JsonLineLog.h"

#include "engine/core/Log.h"

#include <ctime>
#include <exception>

namespace platform {

JsonLineLog::JsonLineLog(engine::DataDirectory directory, std::string fileName, Clock clock)
    : directory_(std::move(directory)), fileName_(std::move(fileName)), clock_(std::move(clock)) {}

std::string JsonLineLog::FormatTime(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto ms = floor<milliseconds>(time);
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
        directory_.AppendText(fileName_, line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
    } catch (const std::exception& e) {
        if (!failureReported_) {
            failureReported_ = true;
            engine::Log::Host().error("Cannot append to {} (lines are lost until it can be written): {}", fileName_, e.what());
        }
    }
}

} // namespace platform
