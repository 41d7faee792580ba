/*
 * Writes the course of levels and stages to the game log. The constructor makes the subscriptions,
 * and each handler reads the details from the level state when its event arrives. Indices count
 * from 0 and are logged from 1.
 */
#include "monetisation/LogAnalytics.h"

#include "engine/core/Log.h"

namespace monetisation {

LogAnalytics::LogAnalytics(std::shared_ptr<app::ILevelState> state) : levelState(std::move(state)) {
    // Uses the member, as `state` has been moved from. The handlers capture `this`, so the object
    // must not move while subscribed.
    subscriptions += levelState->LevelStarted().Subscribe(
        [this] { engine::Log::Game().info("Level {} started", levelState->CurrentLevelIndex() + 1); });
    subscriptions += levelState->LevelEnded().Subscribe([this] {
        const auto& result = levelState->levelResult();
        // A level that ends without a result is not logged.
        if (!result) return;
        engine::Log::Game().info("Level {} {}", levelState->CurrentLevelIndex() + 1, result->IsCompleted() ? "completed" : "failed");
    });
    subscriptions += levelState->ChoiceStarted().Subscribe(
        [this] { engine::Log::Game().info("Stage {} started", levelState->CurrentChoiceIndex() + 1); });
    subscriptions += levelState->ChoiceFinished().Subscribe([this] {
        const int stage = levelState->CurrentChoiceIndex() + 1;
        switch (levelState->CurrentChoiceOption()) {
        case story::OutcomeType::Good:
        case story::OutcomeType::Special: engine::Log::Game().info("Stage {} completed", stage); break;
        case story::OutcomeType::Bad: engine::Log::Game().info("Stage {} failed", stage); break;
        // Other outcomes leave no line.
        default: break;
        }
    });
}

} // namespace monetisation
