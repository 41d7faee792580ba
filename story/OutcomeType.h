/*
 * Defines the outcome kinds with fixed 32-bit values and gives each a printable name.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace story {

// What picking an option leads to.
enum class OutcomeType : std::int32_t {
    Good = 0,
    Bad = 1,
    Special = 2,
    OneTimeSpecial = 3,
};

constexpr std::string_view ToString(OutcomeType outcome) {
    switch (outcome) {
    case OutcomeType::Good: return "Good";
    case OutcomeType::Bad: return "Bad";
    case OutcomeType::Special: return "Special";
    case OutcomeType::OneTimeSpecial: return "OneTimeSpecial";
    }
    // Reached only by a value outside the enumerators, such as 7 cast from an integer.
    return "Unknown";
}

} // namespace story
