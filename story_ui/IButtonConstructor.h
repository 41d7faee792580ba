#pragma once

#include "story_ui/ButtonConstructionData.h"

namespace story_ui {

class ChoiceButton;

// Dresses a choice button for one option before it is shown.
class IButtonConstructor {
public:
    virtual ~IButtonConstructor() = default;
    virtual void PrepareButton(ChoiceButton& button, ButtonConstructionData data) = 0;
};

} // namespace story_ui
