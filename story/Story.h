#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace story {

// A story line. Stored and compared as a 32-bit integer.
enum class Story : std::int32_t {
    None = 0,
    ZubStory = 1,
    GirlStory = 2,
    ManiacEarlySpaceLate = 3,
    ManiacLateSpaceEarly = 4,
    ManiacEarlySpaceEarly = 5,
};

std::string_view ToString(Story story);
std::optional<Story> StoryFromName(std::string_view name);
inline constexpr std::int32_t ToInt(Story story) { return static_cast<std::int32_t>(story); }

// The story line of a fresh game chosen by the remote value "gameplay_storyline":
// 0 → ManiacLateSpaceEarly, 1 → ManiacEarlySpaceLate, 2 → ManiacEarlySpaceEarly,
// anything else → None.
Story StorylineFromRemote(int gameplayStoryline);

} // namespace story
