#pragma once

#include "engine/core/Log.h"

#include <spdlog/sinks/ostream_sink.h>

#include <memory>
#include <sstream>
#include <string>

// Collects the text of the log lines (no time, no level, unless the pattern
// asks for them: "%l|%v" writes each line's severity first) written while it
// lives, from any thread.
class LogCapture {
public:
    explicit LogCapture(const std::string& pattern = "%v") : sink(std::make_shared<spdlog::sinks::ostream_sink_mt>(lines)) {
        sink->set_pattern(pattern);
        engine::Log::AddSink(sink);
    }
    ~LogCapture() { engine::Log::RemoveSink(sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count() const {
        int n = 0;
        for (char c : lines.str()) n += c == '\n';
        return n;
    }
    std::string Text() const { return lines.str(); }
    bool Has(const std::string& part) const { return Text().find(part) != std::string::npos; }

private:
    std::ostringstream lines;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink;
};
