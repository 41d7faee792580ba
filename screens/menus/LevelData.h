/*
 * Carries a level's id, its unlocked and customization state and its collected stars from the
 * level list to a button, and back with the click.
 */
#pragma once

#include "meta/LevelCollectables.h"
#include "meta/StarFlags.h"
#include "story/LevelID.h"

namespace menus::LevelSelect {

// The model of one level button.
struct LevelData {
    story::LevelID level = story::LevelID::None;
    bool isCustomization = false;
    bool isUnlocked = false;
    meta::LevelCollectables collectables;
    bool showStars = false;

    LevelData() = default;
    LevelData(story::LevelID level_, bool isUnlocked_, bool isCustomization_)
        : level(level_), isCustomization(isCustomization_), isUnlocked(isUnlocked_) {}
    // Passing collectables is what turns the stars on, even when none were collected; the shorter
    // constructor leaves showStars false.
    LevelData(story::LevelID level_, bool isUnlocked_, bool isCustomization_, meta::LevelCollectables collectables_)
        : level(level_), isCustomization(isCustomization_), isUnlocked(isUnlocked_), collectables(collectables_), showStars(true) {}

    // The shown number is one above the index: index 0 reads as level 1.
    int LevelNumber() const { return level.Index() + 1; }
    story::LevelID Level() const { return level; }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsCustomization() const { return isCustomization; }
    int StarsCount() const { return meta::StarFlagsUtility::Count(collectables.StarsCollected); }
    bool ShowStars() const { return showStars; }
};

} // namespace menus::LevelSelect
