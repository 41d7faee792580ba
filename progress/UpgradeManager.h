#pragma once

#include "engine/store/SettingsStore.h"
#include "progress/IUpgradeHandler.h"
#include "progress/VersionCode.h"

namespace app {

// Compares the running version with the one that ran last on this device and
// lets the handler migrate stored data when they differ.
class UpgradeManager {
public:
    static constexpr const char* VERSION_KEY = "AppVersion";

    // The version of this build of the game.
    static VersionCode CurrentVersion();
    static VersionCode StoredVersion(const engine::ISettingsStore& store);

    // Runs the handler for the change of version, then stores the running
    // version. A handler that fails is reported and leaves the stored version
    // as it was, so the migration runs again at the next start; answers whether it succeeded.
    static bool CheckAndUpgrade(IUpgradeHandler& handler, engine::ISettingsStore& store, VersionCode current = CurrentVersion());
};

} // namespace app
