#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <chrono>
#include <memory>

namespace platform {
class IRegionalSdk;
}

namespace regional {

// The hidden debug gesture on a button: the ninth click of a rapid series (each
// within a second of the one before) opens the publisher's debug dialog.
class TouchLong : public engine::Component {
public:
    static constexpr const char* DEBUG_FUNCTION = "screenDebugDialog";
    static constexpr int CLICKS_BEFORE_DEBUG = 8;

    std::chrono::system_clock::time_point lastClickTime{};
    int click = 0;
    bool isShowDebug = false;

    void Inject(const engine::Container& container) override;
    void OnClick();

protected:
    void Awake() override;
    void Update() override;

private:
    bool hasClicked = false;
    std::shared_ptr<platform::IRegionalSdk> sdk;
    engine::SubscriptionBag subscriptions;
};

} // namespace regional
