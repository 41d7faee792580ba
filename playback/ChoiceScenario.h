#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "playback/ChoiceReveal.h"
#include "playback/IScenario.h"
#include "playback/State.h"
#include "playback/StoryMarkers.h"

#include <memory>

namespace app {
class ILevelListener;
}
namespace engine::timeline {
class TimelinePlayer;
}

namespace story {

class IChoiceMaker;

// Stops the scene just behind a choice marker and asks the player to pick.
class ChoiceScenario : public IScenario<ChoiceMarker> {
public:
    static constexpr float FREEZE_OFFSET = 0.016f;

    ChoiceScenario(std::shared_ptr<State> state, engine::Ref<IChoiceMaker> choiceMaker,
                   engine::Ref<engine::timeline::TimelinePlayer> director, std::shared_ptr<app::ILevelListener> listener)
        : state(std::move(state)), choiceMaker(std::move(choiceMaker)), director(std::move(director)), listener(std::move(listener)) {}

    void OnNotify(ChoiceMarker& choice, EntryPoint& input) override;

private:
    void OnChoice(const std::vector<Option>& options, int index, EntryPoint& input);

    std::shared_ptr<State> state;
    engine::Ref<IChoiceMaker> choiceMaker;
    engine::Ref<engine::timeline::TimelinePlayer> director;
    std::shared_ptr<app::ILevelListener> listener;
    // The buttons call back once the player picks; by then the level may be gone.
    engine::Lifetime lifetime;
};

// Shows the outcome of the pick on the buttons, unless a revive came in between.
class RevealScenario : public IScenario<ChoiceReveal> {
public:
    RevealScenario(std::shared_ptr<State> state, engine::Ref<IChoiceMaker> choiceMaker, std::shared_ptr<app::ILevelListener> listener)
        : state(std::move(state)), choiceMaker(std::move(choiceMaker)), listener(std::move(listener)) {}

    void OnNotify(ChoiceReveal& reveal, EntryPoint& input) override;

private:
    std::shared_ptr<State> state;
    engine::Ref<IChoiceMaker> choiceMaker;
    std::shared_ptr<app::ILevelListener> listener;
};

class Snapshoter;

// Remembers the last checkpoint passed, where a revive returns to.
class CheckpointScenario : public IScenario<Checkpoint> {
public:
    CheckpointScenario(std::shared_ptr<State> state, std::shared_ptr<Snapshoter> snapshoter)
        : state(std::move(state)), snapshoter(std::move(snapshoter)) {}

    void OnNotify(Checkpoint& checkpoint, EntryPoint& input) override;

private:
    std::shared_ptr<State> state;
    std::shared_ptr<Snapshoter> snapshoter;
};

} // namespace story
