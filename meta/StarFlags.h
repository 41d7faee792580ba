#pragma once

#include <cstdint>

namespace meta {

// The stars collected on one level, one bit per star number.
enum class StarFlags : std::int32_t {
    None = 0,
    Star1 = 1,
    Star2 = 2,
    Star3 = 4,
};

constexpr StarFlags operator|(StarFlags a, StarFlags b) { return static_cast<StarFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)); }
constexpr StarFlags operator&(StarFlags a, StarFlags b) { return static_cast<StarFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)); }
constexpr std::int32_t ToInt(StarFlags flags) { return static_cast<std::int32_t>(flags); }

class StarFlagsUtility {
public:
    // Counts only the three star bits; stray bits from other versions are not stars.
    static constexpr int Count(StarFlags flags) {
        const auto bits = ToInt(flags);
        return ((bits & 1) ? 1 : 0) + ((bits & 2) ? 1 : 0) + ((bits & 4) ? 1 : 0);
    }
    // The flag of a star numbered from 1.
    static constexpr StarFlags FlagOf(int onLevelIndex) { return static_cast<StarFlags>(1 << (onLevelIndex - 1)); }
};

} // namespace meta
