/*
 * Passes curtain requests on to the screen dimmer it was injected with; with an empty reference
 * the request is dropped.
 */
#include "screens/CurtainHandler.h"

#include "engine/di/Container.h"
#include "screens/IDimScreen.h"

namespace screens {

void CurtainHandler::Inject(const engine::Container& container) { screenDimmer = container.ResolveRef<IDimScreen>(); }

void CurtainHandler::SetCurtain(bool state) {
    if (screenDimmer) screenDimmer->Curtain(state);
}

} // namespace screens
