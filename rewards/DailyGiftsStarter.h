#pragma once

#include "engine/core/Object.h"
#include "engine/core/Event.h"

#include <memory>

namespace app {
class ILevelState;
class IStoreUserProgress;
} // namespace app
namespace platform {
class IAdvertisingPackage;
}

namespace rewards {

class IDailyGiftManager;

// Arms the first gift countdown once the player has finished a level far
// enough into the story, and arms it again after a level end whenever it was
// disarmed while pages remained.
class DailyGiftsStarter {
public:
    DailyGiftsStarter(std::shared_ptr<IDailyGiftManager> giftManager, engine::Ref<app::IStoreUserProgress> userProgress,
                      std::shared_ptr<app::ILevelState> levelState, std::shared_ptr<platform::IAdvertisingPackage> package);

private:
    void OnLevelEnded();

    std::shared_ptr<IDailyGiftManager> giftManager;
    engine::Ref<app::IStoreUserProgress> userProgress;
    std::shared_ptr<app::ILevelState> levelState;
    std::shared_ptr<platform::IAdvertisingPackage> package;
    engine::Subscription levelEnded;
};

} // namespace rewards
