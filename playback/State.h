#pragma once

#include "playback/Option.h"

#include <memory>
#include <optional>

namespace engine::timeline {
class TimelineAsset;
}

namespace story {

// What one play of a timeline level has done so far; shared by its scenarios.
struct State {
    int CurrentChoice = 0;
    int AttemptIndex = 0;
    int SelectedOptionIndex = 0;
    std::optional<Option> SelectedOption;
    std::shared_ptr<engine::timeline::TimelineAsset> CheckpointTimeline;
    float CheckpointTime = 0;

    void TrackChoice(int index) { CurrentChoice = index; }
    void TrackSelect(int index, const Option& option) {
        SelectedOptionIndex = index;
        SelectedOption = option;
    }
    void TrackCheckpoint(std::shared_ptr<engine::timeline::TimelineAsset> timeline, float time) {
        CheckpointTimeline = std::move(timeline);
        CheckpointTime = time;
    }
};

} // namespace story
