#include "rewards/GiftCountdown.h"

#include "engine/di/Container.h"
#include "engine/ui/Label.h"
#include "rewards/CountdownText.h"
#include "rewards/IDailyGiftManager.h"

namespace rewards {

void GiftCountdown::Inject(const engine::Container& container) { giftManager = container.Resolve<IDailyGiftManager>(); }

void GiftCountdown::Update() {
    const auto remaining = giftManager->GiftTimer().GetRemainingTime();
    // Truncated toward zero, so the last second before the end still reads 00:00.
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    if (seconds == displayedSeconds) return;
    displayedSeconds = seconds;
    if (auto* text = m_text.Get()) text->SetText(FormatCountdown(remaining));
}

} // namespace rewards
