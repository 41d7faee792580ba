#pragma once

#include "story/Story.h"

#include <cstdint>
#include <functional>
#include <string>

namespace story {

// A level: its story line and its position in that line. Equal by both fields;
// ordered only within one story.
class LevelID {
public:
    constexpr LevelID() = default;
    constexpr LevelID(story::Story story, std::int32_t index) : story_(story), index_(index) {}

    static const LevelID None;

    constexpr story::Story Story() const { return story_; }
    constexpr std::int32_t Index() const { return index_; }

    constexpr bool operator==(const LevelID&) const = default;

    // Index XOR (Story x 397) in 32-bit integer arithmetic.
    constexpr std::int32_t HashCode() const {
        const auto storyTimes397 = static_cast<std::uint32_t>(static_cast<std::int32_t>(story_)) * 397u;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(index_) ^ storyTimes397);
    }

    // Levels of different stories are unordered: the comparison is then 0.
    constexpr int CompareTo(const LevelID& other) const {
        if (story_ != other.story_) return 0;
        return index_ < other.index_ ? -1 : (index_ > other.index_ ? 1 : 0);
    }

    std::string ToString() const;

private:
    story::Story story_ = story::Story::None;
    std::int32_t index_ = 0;
};

inline constexpr LevelID LevelID::None{};

} // namespace story

template <>
struct std::hash<story::LevelID> {
    std::size_t operator()(const story::LevelID& id) const noexcept { return static_cast<std::size_t>(id.HashCode()); }
};
