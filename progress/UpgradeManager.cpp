/*
 * Chooses one of four paths from the stored version: nothing to migrate, a change of version, data
 * older than version tracking, or a first run. The handler does the work, and the version is
 * written only after it returns.
 */
#include "progress/UpgradeManager.h"

#include "engine/core/Log.h"

#ifndef GAME_VERSION
#error "GAME_VERSION must name the version of the game"
#endif

namespace app {

VersionCode UpgradeManager::CurrentVersion() { return VersionCode(GAME_VERSION); }

VersionCode UpgradeManager::StoredVersion(const engine::ISettingsStore& store) { return VersionCode(store.GetString(VERSION_KEY, "0.0.0")); }

bool UpgradeManager::CheckAndUpgrade(IUpgradeHandler& handler, engine::ISettingsStore& store, VersionCode current) {
    const VersionCode stored = StoredVersion(store);
    try {
        if (stored != VersionCode::None()) {
            // Any difference counts, so 1.3.0 after 1.2.0 migrates, and so does 1.2.0 after 1.3.0.
            if (current != stored) handler.OnUpgrade(stored, current);
        } else if (handler.FindPlayerTrace()) {
            handler.OnAncientUpgrade(current);
        } else {
            handler.OnCreate(current);
        }
    } catch (const std::exception& e) {
        engine::Log::Host().error("Upgrade of stored data from {} to {} failed and will be tried again at the next start: {}",
                                  stored.ToString(), current.ToString(), e.what());
        return false;
    }
    // Must stay behind the handler call: written earlier, a failed migration would look finished
    // at the next start.
    store.SetString(VERSION_KEY, current.ToString());
    return true;
}

} // namespace app
