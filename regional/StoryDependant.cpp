/*
 * Compares the current story with m_story once, on waking, and raises m_action if they match.
 */
#include "regional/StoryDependant.h"

#include "progress/ILevelState.h"
#include "engine/di/Container.h"

namespace regional {

void StoryDependant::Inject(const engine::Container& container) { state = container.Resolve<app::ILevelState>(); }

void StoryDependant::Awake() {
    if (state && state->CurrentStory() == m_story) m_action.Raise();
}

} // namespace regional
