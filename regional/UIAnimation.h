#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "screens/Request.h"

#include <memory>

namespace screens {
class ScreenManager;
}

namespace engine::timeline {
class TimelinePlayer;
}

namespace regional {

// A screen that plays its animation and closes itself, then resolves the request it was shown with.
class UIAnimation : public engine::Component {
public:
    void Inject(const engine::Container& container) override;
    engine::Ref<engine::timeline::TimelinePlayer> m_director;
    screens::RequestPtr request;

    // Bound to the screen's Requested event.
    void OnRequest(screens::RequestPtr rq) { request = std::move(rq); }
    void PlayAnimation();

private:
    engine::Subscription onStopped;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace regional
