#pragma once

#include "engine/core/Object.h"
#include "rewards/DailyGiftsConfig.h"
#include "rewards/GiftGenerator.h"
#include "rewards/GiftTiming.h"
#include "rewards/IDailyGiftManager.h"
#include "rewards/ITimerTracker.h"
#include "rewards/TimerHandle.h"
#include "rewards/TimerIdentifiers.h"

#include <memory>

namespace app {
class IStoreUserProgress;
}
namespace coloring {
class Book;
}

namespace rewards {

// Daily gifts: the n-th gift (n = pages in the opened-gift list) comes after
// its entry's countdown and is drawn from its entry's range of free pages.
class DailyGiftsManager : public IDailyGiftManager {
public:
    static constexpr int TIMER_ID = TimerIdentifiers::DAILY_REWARD_PAGE;

    DailyGiftsManager(std::shared_ptr<ITimerTracker> timerTracker, engine::Ref<app::IStoreUserProgress> userProgress,
                      std::shared_ptr<const coloring::Book> book, std::shared_ptr<const DailyGiftsConfig> config);

    const ReadonlyTimerHandle& GiftTimer() const override { return giftTimer; }
    std::optional<app::PageID> OpenGift() override;
    void StartUnlockingNextGift() override;

private:
    int NextGiftIndex() const;

    TimerHandle giftTimer;
    engine::Ref<app::IStoreUserProgress> userProgress;
    GiftTiming giftTiming;
    GiftGenerator giftGenerator;
};

} // namespace rewards
