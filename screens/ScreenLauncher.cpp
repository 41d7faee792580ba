#include "screens/ScreenLauncher.h"

#include "engine/core/Errors.h"

namespace screens {

void ScreenLauncher::Launch() {
    if (!m_startScreen) throw engine::InvalidOperationError("ScreenLauncher has no start screen");
    m_startScreen->Push(nullptr, {});
}

} // namespace screens
