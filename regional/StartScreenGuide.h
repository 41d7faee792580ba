#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class ISettingsStore;
}

namespace regional {

class GuidManager;

// Leads a new player to the start button: the first time the start screen
// shows, its guide step darkens everything else; pressing start ends the
// guide for good.
class StartScreenGuide : public engine::Component {
public:
    static constexpr const char* SHOWN_KEY = "GuideStartScreenShown";

    engine::Ref<GuidManager> m_guide;

    void Inject(const engine::Container& container) override;

    void OnScreenShown();
    void OnStartPressed();
    void OnScreenHidden();

private:
    std::shared_ptr<engine::ISettingsStore> store;
    bool guiding = false;
};

} // namespace regional
