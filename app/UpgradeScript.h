#pragma once

#include "engine/core/Object.h"
#include "engine/store/SettingsStore.h"
#include "progress/IStoreUserProgress.h"
#include "progress/IUpgradeHandler.h"

#include <functional>
#include <memory>
#include <vector>

namespace app {

// The migrations of stored data written by older versions of the game.
class UpgradeScript : public IUpgradeHandler {
public:
    // Keys written by older versions, read for migration only.
    static constexpr const char* OLD_LAST_UNLOCKED_KEY = "LastUnlockedLevel";
    static constexpr const char* OLD_PAGE_UNLOCKED_KEY = "IsPageUnlocked%s";

    using FreePages = std::function<std::vector<PageID>()>;

    UpgradeScript(engine::Ref<IStoreUserProgress> userProgress, std::shared_ptr<engine::ISettingsStore> store, FreePages freePages);

    void OnUpgrade(VersionCode from, VersionCode to) override;
    void OnCreate(VersionCode to) override;
    bool FindPlayerTrace() override;
    void OnAncientUpgrade(VersionCode to) override;

private:
    void SaveUnlockedPagesAsGifts();
    void SetCanTrackPages(bool canTrack);

    engine::Ref<IStoreUserProgress> userProgress;
    std::shared_ptr<engine::ISettingsStore> store;
    FreePages freePages;
};

} // namespace app
