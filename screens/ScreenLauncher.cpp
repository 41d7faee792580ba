/*
 * Pushes the start screen through its reference, which loads it first when it is not registered.
 * Inject must have supplied the manager before Launch.
 */
#include "screens/ScreenLauncher.h"

#include "engine/core/Errors.h"
#include "screens/ScreenManager.h"
#include "engine/di/Container.h"

namespace screens {

void ScreenLauncher::Inject(const engine::Container& container) { screenManager = container.Resolve<ScreenManager>(); }

void ScreenLauncher::Launch() {
    if (!m_startScreen) throw engine::InvalidOperationError("ScreenLauncher has no start screen");
    m_startScreen->Push(*screenManager, nullptr, {});
}

} // namespace screens
