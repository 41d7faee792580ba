#pragma once

#include "engine/timeline/INotification.h"

#include <cstdint>

namespace story {

// Made at run time: shows the outcome of the pick made in the given attempt.
class ChoiceReveal : public engine::timeline::INotification {
public:
    static constexpr const char* IDENTITY = "Choice Reveal Marker";
    static constexpr float StayTime = 1.0f;

    explicit ChoiceReveal(std::int32_t attemptIndex) : AttemptIndex(attemptIndex) {}
    const std::int32_t AttemptIndex;
};

} // namespace story
