#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace platform {
class IRegionalSdk;
}

namespace monetisation {

// Regional custom statistics events for the buttons of the scene.
class TjDataManager : public engine::Component {
public:
    static TjDataManager* Instance() { return instance.Get(); }

    void Inject(const engine::Container& container) override;

    void app_loading_show();
    void app_home_show();
    void self_map(const std::string& map);
    void self_button(const std::string& click);
    void self_skin(const std::string& lel);

protected:
    void Awake() override { instance = engine::Ref<TjDataManager>(this); }

private:
    static inline engine::Ref<TjDataManager> instance;
    std::shared_ptr<platform::IRegionalSdk> sdk;
};

} // namespace monetisation
