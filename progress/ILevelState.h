#pragma once

#include "engine/core/Event.h"
#include "story/LevelID.h"
#include "story/OutcomeType.h"
#include "story/Result.h"

#include <memory>
#include <optional>

namespace engine {
class AudioClip;
}

namespace app {

// What the rest of the game knows of the level being played, and the events
// through which the story tells it what happens. Handlers take no arguments;
// they read the properties, which are set before each event is raised.
class ILevelState {
public:
    virtual ~ILevelState() = default;

    virtual story::LevelID CurrentLevelID() const = 0;
    int CurrentLevelIndex() const { return CurrentLevelID().Index(); }
    story::Story CurrentStory() const { return CurrentLevelID().Story(); }
    virtual int CurrentChoiceIndex() const = 0;
    virtual story::OutcomeType CurrentChoiceOption() const = 0;
    // The registered level's choice count; 0 before any level registered.
    virtual int ChoiceCount() const = 0;
    // The result of the last finished level; absent while a level plays.
    virtual const std::optional<story::Result>& levelResult() const = 0;
    // The registered level's music; none before any level registered.
    virtual std::shared_ptr<const engine::AudioClip> Music() const = 0;

    virtual engine::Event<>& LevelLoaded() = 0;
    virtual engine::Event<>& LevelStarted() = 0;
    virtual engine::Event<>& LevelEnded() = 0;
    virtual engine::Event<>& LevelUnloaded() = 0;
    virtual engine::Event<>& ChoiceStarted() = 0;
    virtual engine::Event<>& ChoiceFinished() = 0;
    virtual engine::Event<>& ReviveUsed() = 0;
};

} // namespace app
