/*
 * Starts the next gift countdown at a level end when the settings allow it. The config is read
 * afresh each time, and the start goes ahead only if daily gifts are on, no countdown is ticking
 * and the level index has reached the threshold.
 */
#include "rewards/DailyGiftsStarter.h"

#include "platform/TorvaneGameConfig.h"
#include "progress/ILevelState.h"
#include "rewards/IDailyGiftManager.h"

namespace rewards {

DailyGiftsStarter::DailyGiftsStarter(std::shared_ptr<IDailyGiftManager> giftManager_, engine::Ref<app::IStoreUserProgress> userProgress_,
                                     std::shared_ptr<app::ILevelState> levelState_, std::shared_ptr<platform::IAdvertisingPackage> package_)
    : giftManager(std::move(giftManager_)), userProgress(std::move(userProgress_)), levelState(std::move(levelState_)),
      package(std::move(package_)) {
    // The level state lives as long as this service: both belong to the container.
    levelEnded = levelState->LevelEnded().Subscribe([this] { OnLevelEnded(); });
}

void DailyGiftsStarter::OnLevelEnded() {
    const auto config = platform::TorvaneGameConfig::Read(*package);
    if (!config.DailyGifts()) return;
    if (giftManager->GiftTimer().IsTicking()) return;
    // The threshold itself passes: if it is 3, index 2 is too early and 3 starts.
    if (levelState->CurrentLevelIndex() < config.gameplay_unlock_gifts_after) return;
    giftManager->StartUnlockingNextGift();
}

} // namespace rewards
