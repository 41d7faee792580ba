#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace platform {
class IRegionalSdk;
}

namespace monetisation {

// A reward button that is shown only while its regional placement has an advert ready.
class ButtonAdsReady : public engine::Component {
public:
    static constexpr const char* SIGN_PLACEMENT = "sign_mfzs";
    static constexpr double SIGN_RECHECK_SECONDS = 2.0;

    // Scene data.
    std::string AdsPlace;

    void Inject(const engine::Container& container) override;
    bool ShowAdsPlace();

protected:
    void OnEnable() override;

private:
    std::shared_ptr<platform::IRegionalSdk> sdk;
};

} // namespace monetisation
