#pragma once

#include "story/OutcomeType.h"

#include <functional>
#include <memory>
#include <vector>

namespace story {

class ChoiceOption;

// The choice buttons as a page-based level sees them.
class IMakeChoices {
public:
    virtual ~IMakeChoices() = default;
    // Shows one button per option; `callback` runs once with the picked index.
    virtual void AskForChoice(const std::vector<std::shared_ptr<ChoiceOption>>& options, std::function<void(int)> callback) = 0;
    // Shows the outcome on the picked button; `callback` (may be empty) when it is shown.
    virtual void ShowOutcome(int index, OutcomeType type, std::function<void()> callback) = 0;
    // Hides every button; `callback` (may be empty) once all are hidden.
    virtual void HideChoices(std::function<void()> callback) = 0;
};

} // namespace story
