#pragma once

#include "engine/store/SettingsStore.h"
#include "engine/store/StoreHealth.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace engine {

// Opens the game's settings database so that no stored file can keep the game
// from starting. A damaged database is moved aside under a timestamped name
// (never deleted) and a fresh one is started with every value that can still
// be read from it, and the health reports the damage so the player is told;
// when no database can be used at all, the game runs on settings in memory,
// read from the old file where it can be, and the health reports that
// progress is not kept.
class SettingsStoreOpener {
public:
    static std::shared_ptr<ISettingsStore> Open(const std::filesystem::path& file, const std::shared_ptr<StoreHealth>& health,
                                                std::chrono::system_clock::time_point now);

    // Renames a file and its side files to "<name>.broken-YYYYMMDD-HHMMSS" (with a
    // number added when that is taken); returns the new path, or empty when it cannot.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now);
};

} // namespace engine
