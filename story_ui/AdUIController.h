#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "screens/Request.h"

#include <memory>

namespace screens {
class ScreenManager;
}

namespace story_ui {

// A placeholder advert: every request it receives is resolved after a fixed
// stretch of game time, and the screen pops itself. It takes any request.
class AdUIController : public engine::Component {
public:
    void Inject(const engine::Container& container) override;
    // The connections to the screen's events and buttons, made by the scene; they end with the controller.
    engine::SubscriptionBag& Bindings() { return bindings; }

    float m_duration = 10.0f;

    // Bound to the screen's Requested event.
    void OnRequest(screens::RequestPtr request);

private:
    engine::SubscriptionBag bindings;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace story_ui
