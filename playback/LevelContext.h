#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "story/Result.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {
class ILevelListener;
}
namespace engine {
class Component;
}
namespace engine::timeline {
class TimelineAsset;
class TimelinePlayer;
} // namespace engine::timeline
namespace monetisation {
class IAdsSupplier;
}

namespace story {

class BasePage;
class ChoiceOption;
class IMakeChoices;
class Level;

// One play of a page-based level: where it stands (page, choice, pick, failed)
// and the operations its pages use to play cutscenes and ask the player.
class LevelContext : public std::enable_shared_from_this<LevelContext> {
public:
    // `owner` runs the context's timed calls; they end with it.
    LevelContext(engine::Ref<engine::timeline::TimelinePlayer> director, engine::Ref<IMakeChoices> choiceDelegate,
                 std::shared_ptr<app::ILevelListener> listener, std::shared_ptr<const Level> levelData,
                 engine::Ref<monetisation::IAdsSupplier> adsSupplier, engine::Ref<engine::Component> owner);

    BasePage& CurrentPage() const;
    bool LevelCompleted() const;
    const std::shared_ptr<ChoiceOption>& CurrentChoice() const { return currentChoice; }
    int CurrentChoiceIndex() const { return currentChoiceIndex; }
    int CurrentPageIndex() const { return currentPageIndex; }
    bool IsFailed() const { return isFailed; }
    bool WasRewardSkipped() const;

    void FinishPage() { ++currentPageIndex; }
    void Fail() { isFailed = true; }
    bool CanRevive() const { return isFailed && currentChoiceIndex > 0; }
    void Revive();
    Result GetResult() const;

    engine::Routine PlayCutscene(std::shared_ptr<engine::timeline::TimelineAsset> asset);
    void PlayCutscene(std::shared_ptr<engine::timeline::TimelineAsset> asset, std::function<void()> callback);
    void RevertCutscene();
    // A negative time counts back from the cutscene's end; the callback runs that long after the call.
    void InvokeAtCutsceneTime(const std::shared_ptr<engine::timeline::TimelineAsset>& asset, double time, std::function<void()> callback);
    // Drops the calls still waiting for their cutscene time (the level is hidden mid-page).
    void StopTimedCalls();

    engine::Routine AskForChoices(std::vector<std::shared_ptr<ChoiceOption>> options);
    void AskForChoice(std::vector<std::shared_ptr<ChoiceOption>> options, std::function<void(std::shared_ptr<ChoiceOption>)> callback);
    void ShowOutcome(std::function<void()> callback);
    engine::Routine ShowOutcome();
    engine::Routine HideChoices();
    void HideChoices(std::function<void()> callback);
    engine::Routine ShowReward(std::string place);

private:
    engine::Ref<engine::timeline::TimelinePlayer> director;
    engine::Ref<IMakeChoices> choiceDelegate;
    std::shared_ptr<app::ILevelListener> listener;
    std::shared_ptr<const Level> levelData;
    engine::Ref<monetisation::IAdsSupplier> adsSupplier;
    engine::Ref<engine::Component> owner;
    int currentPageIndex = 0;
    int currentChoiceIndex = -1;
    int currentOptionIndex = 0;
    std::shared_ptr<ChoiceOption> currentChoice;
    bool isFailed = false;
    engine::Subscription stopped;
    // The routines of InvokeAtCutsceneTime, run by the owner, that may still be waiting.
    std::vector<engine::RoutineHandle> timedCalls;
};

} // namespace story
