/*
 * Groups the looks from which the level list picks for each button: active for the current level,
 * else regular if unlocked, else locked if the library knows the level, else coming soon.
 */
#pragma once

#include "screens/menus/LevelButtonStyle.h"

namespace menus::LevelSelect {

// The four button looks of the level select.
struct LevelSelectConfig {
    LevelButtonStyle m_regularButtonStyle;
    LevelButtonStyle m_activeButtonStyle;
    LevelButtonStyle m_lockedButtonStyle;
    LevelButtonStyle m_comingSoonStyle;

    const LevelButtonStyle& RegularButtonStyle() const { return m_regularButtonStyle; }
    const LevelButtonStyle& ActiveButtonStyle() const { return m_activeButtonStyle; }
    const LevelButtonStyle& LockedButtonStyle() const { return m_lockedButtonStyle; }
    const LevelButtonStyle& ComingSoonStyle() const { return m_comingSoonStyle; }
};

} // namespace menus::LevelSelect
