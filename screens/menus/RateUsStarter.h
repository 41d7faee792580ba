#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace screens {
class ScreenManager;
}

namespace platform {
class IAdvertisingPackage;
}
namespace screens {
class ScreenReference;
}

namespace menus {

// Offers the rating pop-up when the publisher's package says it is time.
class RateUsStarter : public engine::Component {
public:
    std::shared_ptr<screens::ScreenReference> m_rateUsScreen;

    void Inject(const engine::Container& container) override;
    void TryShowRateUs();

private:
    std::shared_ptr<platform::IAdvertisingPackage> package;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace menus
