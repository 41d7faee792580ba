#pragma once

#include "story/OutcomeType.h"
#include "playback/Option.h"

#include <functional>
#include <vector>

namespace story {

// The choice buttons as a timeline level sees them.
class IChoiceMaker {
public:
    virtual ~IChoiceMaker() = default;
    // One button per option for choice number `choiceIndex`; `callback` runs once
    // with the index of the picked option, and no further pick is accepted.
    virtual void PresentChoice(const std::vector<Option>& options, int choiceIndex, std::function<void(int)> callback) = 0;
    // Shows the outcome on the picked button for `time` seconds, then hides all
    // buttons and calls `callback` (may be empty) once they are hidden.
    virtual void ShowOutcomeAndHide(int index, OutcomeType type, float time, std::function<void()> callback) = 0;
    virtual void HideInstant() = 0;
};

} // namespace story
