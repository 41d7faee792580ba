#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace monetisation {

// The game's own advert interface, by placement name.
class IAdsSupplier {
public:
    virtual ~IAdsSupplier() = default;

    // True when the last finished PlayReward ended without granting the reward.
    virtual bool WasRewardSkipped() const = 0;
    virtual bool IsRewardReady(const std::string& place) = 0;
    // Wait for it, then read WasRewardSkipped.
    virtual engine::Routine PlayReward(std::string place) = 0;
    // The callback (may be empty) runs exactly once when the interstitial is over, or at once when none is shown.
    virtual void PlayInterstitial(const std::string& place, std::function<void()> callback) = 0;
    // Finishes when the interstitial is over.
    virtual engine::Routine PlayInterstitial(std::string place) = 0;
    virtual bool IsInterstitialReady(const std::string& place) = 0;
};

} // namespace monetisation
