#pragma once

#include "monetisation/IAdsSupplier.h"

namespace monetisation {

// Adverts that are never shown: every reward is granted after a second of game time.
class SkipAds final : public IAdsSupplier {
public:
    bool WasRewardSkipped() const override { return false; }
    bool IsRewardReady(const std::string&) override { return true; }
    engine::Routine PlayReward(std::string place) override;
    void PlayInterstitial(const std::string&, std::function<void()> callback) override {
        if (callback) callback();
    }
    engine::Routine PlayInterstitial(std::string place) override;
    bool IsInterstitialReady(const std::string&) override { return true; }
};

} // namespace monetisation
