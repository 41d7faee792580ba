#pragma once

#include <cstdint>

namespace story {

// What a timeline-driven level knows about itself before it plays: the number
// of choices placed on its timelines.
struct LevelDetails {
    explicit LevelDetails(std::int32_t choiceNumber) : ChoiceNumber(choiceNumber) {}
    const std::int32_t ChoiceNumber;
};

} // namespace story
