/*
 * Fetches the handler and the store in Inject and dereferences both in Start, so injection has to
 * come before the start of the scene.
 */
#include "progress/UpgradeBehaviour.h"

#include "engine/di/Container.h"
#include "progress/UpgradeManager.h"

namespace app {

void UpgradeBehaviour::Inject(const engine::Container& container) {
    handler = container.Resolve<IUpgradeHandler>();
    store = container.Resolve<engine::ISettingsStore>();
}

void UpgradeBehaviour::Start() { UpgradeManager::CheckAndUpgrade(*handler, *store); }

} // namespace app
