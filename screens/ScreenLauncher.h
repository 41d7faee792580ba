#pragma once

#include "engine/core/Component.h"
#include "screens/ScreenReference.h"

#include <memory>

namespace screens {

class ScreenManager;

// Shows the first screen when the scene data calls Launch.
class ScreenLauncher : public engine::Component {
public:
    void Inject(const engine::Container& container) override;
    explicit ScreenLauncher(std::shared_ptr<ScreenReference> startScreen = nullptr) : m_startScreen(std::move(startScreen)) {}

    std::shared_ptr<ScreenReference> m_startScreen;

    // Pushes the start screen with no request and no callback.
    void Launch();

private:
    std::shared_ptr<ScreenManager> screenManager;
};

} // namespace screens
