#pragma once

#include "story_ui/ReviveStyle.h"

#include <vector>

namespace story_ui {

// The revive screen's line per hero: one style for each hero, no fallback.
class ReviveConfig {
public:
    std::vector<ReviveStyle> m_styles;

    // The first style of the hero; a hero without one is an error.
    const ReviveStyle& GetStyle(story::ReviveActor actor) const;
};

} // namespace story_ui
