#pragma once

#include <string>

namespace screens {

// What pop-up screens ask of the regional edition's advert coordinator: the
// mini-video advert of the start screen and the open-message advert shown
// below a pop-up. The coordinator implements it; editions without one bind
// nothing and the screens skip these calls.
class IRegionalAdPlacement {
public:
    virtual ~IRegionalAdPlacement() = default;

    virtual void PushVisible(bool visible) = 0;
    // `rate` of the usable screen width; the callers pass 0.7.
    virtual void ShowAds_Portrait(const std::string& adsName, float rate) = 0;
    virtual void HideAds(const std::string& adName) = 0;
};

} // namespace screens
