#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "monetisation/IQuitPanel.h"

#include <memory>

namespace engine::ui {
class Button;
}
namespace platform {
class IRegionalSdk;
}

namespace monetisation {
class RegionalEdition;
}
namespace app {
class ApplicationManager;
}

namespace regional {

// The quit confirmation of the back key. While it is open the game is paused
// (time scale 0): it holds a pause of the game's application manager, which
// keeps the game still until the panel closes, however the focus changes.
// Without one it sets the time scale itself and restores the one it found.
class QuitScreen : public engine::Component, public monetisation::IQuitPanel {
public:
    static constexpr const char* EXIT_PLACEMENT = "exit_game";

    // Scene data. The panel is this component's object.
    engine::Ref<engine::ui::Button> btn_sure;
    engine::Ref<engine::ui::Button> btn_stay;
    engine::Ref<engine::ui::Button> btn_close;

    bool isShow = false;
    bool needOpenPush = false;
    float _initialTimescale = 1.0f;
    int _token = 0;

    void Inject(const engine::Container& container) override;
    void OpenPanel() override;
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<platform::IRegionalSdk> sdk;
    std::shared_ptr<monetisation::RegionalEdition> regional;
    std::shared_ptr<app::ApplicationManager> application;
    bool holdsPause = false;
    engine::SubscriptionBag subscriptions;
};

} // namespace regional
