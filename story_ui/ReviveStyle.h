#pragma once

#include "playback/StoryMarkers.h"

#include <string>

namespace story_ui {

// The revive line shown for one hero.
struct ReviveStyle {
    story::ReviveActor m_actor = story::ReviveActor::Zub;
    std::string m_reviveText;
};

} // namespace story_ui
