#include "rewards/DailyGiftsManager.h"

#include "engine/core/Log.h"
#include "progress/IStoreUserProgress.h"

namespace rewards {

DailyGiftsManager::DailyGiftsManager(std::shared_ptr<ITimerTracker> timerTracker, engine::Ref<app::IStoreUserProgress> userProgress_,
                                     std::shared_ptr<const coloring::Book> book, std::shared_ptr<const DailyGiftsConfig> config)
    : giftTimer(std::move(timerTracker), TIMER_ID), userProgress(userProgress_), giftTiming(config),
      giftGenerator(std::move(book), std::move(userProgress_), config) {}

int DailyGiftsManager::NextGiftIndex() const { return static_cast<int>(userProgress->OpenedGifts().size()); }

std::optional<app::PageID> DailyGiftsManager::OpenGift() {
    const int index = NextGiftIndex();
    if (giftGenerator.Candidates(index).empty()) {
        // The pages of its range were all given meanwhile (another unlock rule recorded them).
        engine::Log::Host().error("Gift {} has no page left in its range; no gift is given", index);
        giftTimer.CancelTimer(false);
        return std::nullopt;
    }
    const app::PageID page = giftGenerator.Generate(index);
    userProgress->OpenGift(page);
    giftTimer.CancelTimer(false);
    return page;
}

void DailyGiftsManager::StartUnlockingNextGift() {
    if (!giftGenerator.CanGenerate()) return;
    const int index = NextGiftIndex();
    // A schedule whose range for this gift is used up would arm a gift that cannot be opened.
    if (giftGenerator.Candidates(index).empty()) {
        engine::Log::Host().error("Gift {} has no page left in the first {} free pages; no countdown is armed", index,
                                  giftTiming.Range(index));
        return;
    }
    giftTimer.SetTimer(giftTiming.GetUnlockTime(index));
}

} // namespace rewards
