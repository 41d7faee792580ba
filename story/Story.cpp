/*
 * Turns story lines into names and back through one shared table, and maps a remote number to a
 * story line with a separate switch.
 */
#include "story/Story.h"

#include <array>
#include <utility>

namespace story {

namespace {
// A story line missing from this table prints as "Unknown" and can't be found by name.
constexpr std::array<std::pair<Story, std::string_view>, 6> NAMES{{
    {Story::None, "None"},
    {Story::ZubStory, "ZubStory"},
    {Story::GirlStory, "GirlStory"},
    {Story::ManiacEarlySpaceLate, "ManiacEarlySpaceLate"},
    {Story::ManiacLateSpaceEarly, "ManiacLateSpaceEarly"},
    {Story::ManiacEarlySpaceEarly, "ManiacEarlySpaceEarly"},
}};
} // namespace

std::string_view ToString(Story story) {
    for (auto& [value, name] : NAMES) {
        if (value == story) return name;
    }
    return "Unknown";
}

std::optional<Story> StoryFromName(std::string_view name) {
    for (auto& [value, text] : NAMES) {
        if (text == name) return value;
    }
    return std::nullopt;
}

// Remote numbers aren't enum values: 0 gives the story line stored as 4, while a plain cast would
// give None.
Story StorylineFromRemote(int gameplayStoryline) {
    switch (gameplayStoryline) {
    case 0: return Story::ManiacLateSpaceEarly;
    case 1: return Story::ManiacEarlySpaceLate;
    case 2: return Story::ManiacEarlySpaceEarly;
    default: return Story::None;
    }
}

} // namespace story
