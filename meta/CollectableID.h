#pragma once

#include "story/LevelID.h"

#include <string>

namespace meta {

// A star: one of a level's stars by its number, or an extra star by its placement.
class CollectableID {
public:
    CollectableID(story::LevelID level, int onLevelIndex) : level_(level), onLevelIndex_(onLevelIndex) {}
    explicit CollectableID(std::string extraPlacement) : extraPlacement_(std::move(extraPlacement)) {}

    story::LevelID Level() const { return level_; }
    int OnLevelIndex() const { return onLevelIndex_; }
    bool IsOnLevel() const { return level_ != story::LevelID::None; }
    // The placement of an extra star; empty for a level star.
    std::string ExtraPlacement() const { return IsOnLevel() ? std::string() : extraPlacement_; }

    bool operator==(const CollectableID&) const = default;

private:
    story::LevelID level_ = story::LevelID::None;
    int onLevelIndex_ = 0;
    std::string extraPlacement_;
};

} // namespace meta
