/*
 * Finds a hero's revive style by a scan in list order.
 */
#include "story_ui/ReviveConfig.h"

#include "engine/core/Errors.h"

namespace story_ui {

// The reference points into m_styles, so changing that list can invalidate it.
const ReviveStyle& ReviveConfig::GetStyle(story::ReviveActor actor) const {
    for (const auto& style : m_styles) {
        if (style.m_actor == actor) return style;
    }
    (void)actor;
    throw engine::InvalidOperationError("Sequence contains no matching element");
}

} // namespace story_ui
