/*
 * Waits for the context to play the cutscene, then finishes the page.
 */
#include "playback/TransitionPage.h"

#include "playback/LevelContext.h"

namespace story {

engine::Routine TransitionPage::Read(LevelContext& context) {
    co_await context.PlayCutscene(m_cutscene);
    context.FinishPage();
}

} // namespace story
