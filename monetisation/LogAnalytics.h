#pragma once

#include "progress/ILevelState.h"
#include "engine/core/Event.h"

#include <memory>

namespace monetisation {

// Writes the story's progress to the game log: levels and their stages.
class LogAnalytics {
public:
    explicit LogAnalytics(std::shared_ptr<app::ILevelState> levelState);

private:
    std::shared_ptr<app::ILevelState> levelState;
    engine::SubscriptionBag subscriptions;
};

} // namespace monetisation
