#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace platform {
class IRegionalSdk;
}

namespace monetisation {

class RegionalEdition;

// Regional custom statistics events for the buttons of the scene; the game
// reaches it as its RegionalEdition's `tjDataManager.Instance()`.
class TjDataManager : public engine::Component {
public:
    void Inject(const engine::Container& container) override;

    void app_loading_show();
    void app_home_show();
    void self_map(const std::string& map);
    void self_button(const std::string& click);
    void self_skin(const std::string& lel);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<RegionalEdition> regional;
    std::shared_ptr<platform::IRegionalSdk> sdk;
};

} // namespace monetisation
