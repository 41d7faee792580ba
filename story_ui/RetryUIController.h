#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>

namespace screens {
class ScreenManager;
}

namespace story {
class ILevelLoader;
}

namespace story_ui {

// A button handler that plays the current level again from its start.
class RetryUIController : public engine::Component {
public:
    // The connections to the screen's events and buttons, made by the scene; they end with the controller.
    engine::SubscriptionBag& Bindings() { return bindings; }

    void Inject(const engine::Container& container) override;
    void Retry();

private:
    std::shared_ptr<story::ILevelLoader> levelManager;
    engine::SubscriptionBag bindings;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace story_ui
