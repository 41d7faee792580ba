/*
 * Opens the settings database and falls back step by step when that fails. A damaged file is
 * renamed with its side files, and its readable values are copied into a fresh database; if that
 * fails too, or the fault is not damage, the values go into a memory store. Each step logs what
 * happened, and the health object hears of the outcomes that touch the player's progress.
 */
#include "engine/store/SettingsStoreOpener.h"

#include "engine/core/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"

#include <ctime>
#include <system_error>

namespace engine {

namespace {

// In UTC, so the local time zone plays no part. Eight digits, a dash and six digits make 15
// characters, which fit the buffer.
std::string Stamp(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[32];
    const auto written = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return std::string(text, written);
}

// Appends to the whole file name and keeps the extension: "settings.db" with "-wal" gives
// "settings.db-wal", the name SQLite itself uses.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    auto out = file;
    out += suffix;
    return out;
}

} // namespace

std::filesystem::path SettingsStoreOpener::MoveAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now) {
    const std::string base = ".broken-" + Stamp(now);
    std::error_code ec;
    auto target = WithSuffix(file, base);
    // A leftover log under the target name also counts as taken, or the moved database would be
    // paired with it. The second try ends in "-2", the third in "-3".
    for (int n = 2; std::filesystem::exists(target, ec) || std::filesystem::exists(WithSuffix(target, "-wal"), ec); ++n) {
        target = WithSuffix(file, base + "-" + std::to_string(n));
    }
    std::filesystem::rename(file, target, ec);
    // The main file goes first, so when it cannot be moved its side files stay beside it.
    if (ec) return {};
    // The side files go with it: an old log next to a fresh database would be read into it.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        const auto from = WithSuffix(file, side);
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, WithSuffix(target, side), ec);
    }
    return target;
}

std::shared_ptr<ISettingsStore> SettingsStoreOpener::Open(const std::filesystem::path& file, const std::shared_ptr<StoreHealth>& health,
                                                          std::chrono::system_clock::time_point now) {
    // Where the stored values are read from when the file itself cannot be used.
    std::filesystem::path old = file;
    try {
        return std::make_shared<SqliteSettingsStore>(file, health);
    } catch (const SettingsStoreOpenError& e) {
        // The fault lies outside the file, such as a folder that cannot be made, so the file stays
        // where it is for a later start.
        if (!e.damaged) {
            Log::Host().error("{}", e.what());
        } else if (const auto aside = MoveAside(file, now); aside.empty()) {
            Log::Host().error("{}; it cannot be moved aside either", e.what());
        } else {
            Log::Host().error("{}; it is kept as {} and a fresh settings store is started with what can still be read of it", e.what(),
                              aside.string());
            // From here on the old values are in the renamed file, so the memory fallback below
            // has to read that one.
            old = aside;
            try {
                auto fresh = std::make_shared<SqliteSettingsStore>(file, health);
                // Told first, so that a write that fails while copying is what the player hears of last.
                if (health) health->Report(StoreHealth::Problem::Damaged);
                // A damaged page seldom takes every value with it: what can be read is played on.
                const auto read = SqliteSettingsStore::ReadInto(aside, *fresh);
                if (read.whole) {
                    Log::Host().error("All {} stored values of {} were read into the fresh settings store", read.values, aside.string());
                } else {
                    Log::Host().error("{} stored values could be read from {} into the fresh settings store; the rest is lost", read.values,
                                      aside.string());
                }
                return fresh;
            } catch (const std::exception& again) {
                Log::Host().error("{}", again.what());
            }
        }
    }
    // Reached when the file was not damaged, could not be moved aside, or the fresh store failed.
    auto memory = std::make_shared<MemorySettingsStore>();
    if (SqliteSettingsStore::ReadInto(old, *memory).values > 0) {
        Log::Host().error("Progress will not be kept this time: the game runs on the settings read from {}, in memory", old.string());
    } else {
        Log::Host().error("Progress will not be kept this time: the game runs on settings in memory");
    }
    if (health) health->Report(StoreHealth::Problem::NotKept);
    return memory;
}

} // namespace engine
