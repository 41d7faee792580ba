#pragma once

#include "engine/core/Component.h"
#include "screens/ScreenReference.h"

#include <memory>

namespace screens {

// Shows the first screen when the scene data calls Launch.
class ScreenLauncher : public engine::Component {
public:
    explicit ScreenLauncher(std::shared_ptr<ScreenReference> startScreen = nullptr) : m_startScreen(std::move(startScreen)) {}

    std::shared_ptr<ScreenReference> m_startScreen;

    // Pushes the start screen with no request and no callback.
    void Launch();
};

} // namespace screens
