#pragma once

#include "story/LevelDescription.h"
#include "story/LevelID.h"
#include "story/Story.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace story {

// A half-open range of level indices: Start <= index < End.
struct LevelRange {
    std::int32_t Start = 0;
    std::int32_t Length = 0;
    constexpr std::int32_t End() const { return Start + Length; }
    constexpr bool Contains(std::int32_t index) const { return index >= Start && index < End(); }
    constexpr bool operator==(const LevelRange&) const = default;
};

// The ordered levels of one story line and the level that follows its last one.
class LevelSequence {
public:
    story::Story m_story = story::Story::ZubStory;
    std::int32_t m_firstLevelIndex = 0;
    std::vector<std::shared_ptr<LevelDescription>> m_levels;
    story::Story m_mergeStory = story::Story::ZubStory;
    std::int32_t m_mergeIndex = 0;

    story::Story Story() const { return m_story; }
    const std::vector<std::shared_ptr<LevelDescription>>& Levels() const { return m_levels; }
    LevelID MergeLevel() const { return LevelID(m_mergeStory, m_mergeIndex); }
    struct LevelRange LevelRange() const { return {m_firstLevelIndex, static_cast<std::int32_t>(m_levels.size())}; }
};

} // namespace story
