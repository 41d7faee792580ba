#pragma once

#include <cstdint>

namespace story {

// One level of a story line: the scene of the build that holds it.
class LevelDescription {
public:
    explicit LevelDescription(std::int32_t sceneBuildIndex, bool isCustomizationLevel = false)
        : m_sceneBuildIndex(sceneBuildIndex), m_isCustomizationLevel(isCustomizationLevel) {}

    std::int32_t BuildIndex() const { return m_sceneBuildIndex; }
    bool IsCustomizationLevel() const { return m_isCustomizationLevel; }

    std::int32_t m_sceneBuildIndex;
    bool m_isCustomizationLevel = false;
};

} // namespace story
