#pragma once

#include "story/OutcomeType.h"
#include "story/Result.h"

namespace story {
class ILevel;
}

namespace app {

// How the level players report what happens in a level.
class ILevelListener {
public:
    virtual ~ILevelListener() = default;
    virtual void Register(story::ILevel& newLevel) = 0;
    virtual void OnLevelStarted() = 0;
    virtual void OnChoiceStarted(int choiceIndex) = 0;
    virtual void OnChoiceEnded(int choiceIndex, story::OutcomeType outcome) = 0;
    virtual void OnReviveUsed(int choiceIndex) = 0;
    virtual void OnChoiceReset(int choiceIndex) = 0;
    virtual void OnLevelFinished(story::Result result) = 0;
};

} // namespace app
