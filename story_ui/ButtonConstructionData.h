#pragma once

#include "story/LevelID.h"
#include "story/OutcomeType.h"
#include "playback/Option.h"

#include <functional>

namespace story_ui {

// What a button constructor needs to dress the button of one option.
struct ButtonConstructionData {
    int Index = 0;
    // The option's outcome; a constructor may change how it is shown.
    story::OutcomeType Type = story::OutcomeType::Good;
    story::LevelID Level = story::LevelID::None;
    int ChoiceIndex = 0;
    story::Option Option;
    // What to call when the button is selected.
    std::function<void(int)> Callback;
};

} // namespace story_ui
