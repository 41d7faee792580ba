#pragma once

#include <spdlog/logger.h>

#include <memory>

namespace engine {

// Two loggers: the game's diagnostic lines, which the game switches on only in
// its test mode, and host-level problems (bad content, unreadable data), which
// are always reported.
class Log {
public:
    static spdlog::logger& Game();
    static spdlog::logger& Host();

    static void SetGameLoggingEnabled(bool enabled);
    static bool GameLoggingEnabled();

    // Adds a sink to both loggers (tests capture lines through it).
    static void AddSink(std::shared_ptr<spdlog::sinks::sink> sink);
    static void RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
};

} // namespace engine
