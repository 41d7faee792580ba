#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace app {

// A three-part application version, ordered by major, then minor, then patch.
// Its text form is "major.minor.patch".
class VersionCode {
public:
    constexpr VersionCode() = default;
    constexpr VersionCode(std::int32_t major, std::int32_t minor, std::int32_t patch) : Major(major), Minor(minor), Patch(patch) {}
    // Parts that are missing or are not decimal numbers read as 0; parts after the third are ignored.
    explicit VersionCode(std::string_view version);

    static constexpr VersionCode None() { return {}; }
    static constexpr VersionCode For(std::int32_t major, std::int32_t minor, std::int32_t patch) { return {major, minor, patch}; }

    std::string ToString() const;
    constexpr int CompareTo(const VersionCode& other) const {
        const auto order = *this <=> other;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    constexpr bool Equals(const VersionCode& other) const { return *this == other; }
    std::int32_t HashCode() const;

    constexpr auto operator<=>(const VersionCode&) const = default;

    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::int32_t Patch = 0;
};

} // namespace app
