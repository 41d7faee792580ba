#pragma once

#include "progress/PageID.h"
#include "rewards/ReadonlyTimerHandle.h"

#include <optional>

namespace rewards {

// Coloring pages handed out one at a time as gifts, on a real-time countdown.
class IDailyGiftManager {
public:
    virtual ~IDailyGiftManager() = default;
    virtual const ReadonlyTimerHandle& GiftTimer() const = 0;
    // Draws, records and returns the next gift; nothing when its range holds no page left to give.
    virtual std::optional<app::PageID> OpenGift() = 0;
    // Arms the countdown of the next gift, if a page is left for it.
    virtual void StartUnlockingNextGift() = 0;
};

} // namespace rewards
