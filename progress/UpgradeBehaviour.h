#pragma once

#include "engine/core/Component.h"
#include "engine/store/SettingsStore.h"
#include "progress/IUpgradeHandler.h"

#include <memory>

namespace app {

// Runs the stored-data upgrade once, when the main scene starts.
class UpgradeBehaviour : public engine::Component {
public:
    void Inject(const engine::Container& container) override;

protected:
    void Start() override;

private:
    std::shared_ptr<IUpgradeHandler> handler;
    std::shared_ptr<engine::ISettingsStore> store;
};

} // namespace app
