#pragma once

#include "engine/core/Component.h"
#include "monetisation/IAdsSupplier.h"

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

namespace monetisation {

// The game's adverts over the advertising package. It shows nothing itself: an
// interstitial completes at once and a reward is granted as soon as the package
// has a rewarded video for the placement; when none comes, the error screen shows.
class TorvaneAds : public engine::Component, public IAdsSupplier {
public:
    // Scene data.
    std::shared_ptr<screens::ScreenReference> m_errorScreen;
    engine::Ref<engine::Node> m_inputBlocker;
    float m_checkDelay = 0.5f; // seconds of real time
    int m_checkTimes = 10;

    void Inject(const engine::Container& container) override;

    bool WasRewardSkipped() const override { return wasRewardSkipped; }
    bool IsRewardReady(const std::string& place) override;
    engine::Routine PlayReward(std::string place) override;
    void PlayInterstitial(const std::string& place, std::function<void()> callback) override;
    engine::Routine PlayInterstitial(std::string place) override;
    bool IsInterstitialReady(const std::string& place) override;

private:
    void SetBlocker(bool active);
    void EndReward(bool success);

    std::shared_ptr<platform::IAdvertisingPackage> package;
    bool wasRewardSkipped = false;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace monetisation
