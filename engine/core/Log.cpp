/*
 * Holds a game logger and a host logger in one shared object that the Log functions reach through
 * Instance(). Both write to stderr; the game logger starts off, while the host logger passes
 * warnings and worse.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace engine {

namespace {

struct Loggers {
    // One console sink each, so each keeps its own line pattern.
    std::shared_ptr<spdlog::logger> game =
        std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    std::shared_ptr<spdlog::logger> host =
        std::make_shared<spdlog::logger>("host", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    bool gameEnabled = false;

    Loggers() {
        game->set_level(spdlog::level::off);
        host->set_level(spdlog::level::warn);
        game->set_pattern("[%l] %v");
        host->set_pattern("[host %l] %v");
    }
};

Loggers& Instance() {
    // Built on the first call, so code that logs during static initialisation elsewhere still
    // finds both loggers constructed.
    static Loggers loggers;
    return loggers;
}

} // namespace

spdlog::logger& Log::Game() { return *Instance().game; }
spdlog::logger& Log::Host() { return *Instance().host; }

void Log::SetGameLoggingEnabled(bool enabled) {
    Instance().gameEnabled = enabled;
    Instance().game->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

bool Log::GameLoggingEnabled() { return Instance().gameEnabled; }

// The constructor's patterns reached just the console sinks, so an added sink keeps its own.
// Logger levels still apply: game lines arrive only while game logging is enabled.
void Log::AddSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    Instance().game->sinks().push_back(sink);
    Instance().host->sinks().push_back(sink);
}

void Log::RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    for (auto* logger : {Instance().game.get(), Instance().host.get()}) {
        auto& sinks = logger->sinks();
        // Removes each matching entry, so a sink added twice goes in one call.
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
    }
}

} // namespace engine
