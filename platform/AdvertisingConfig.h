#pragma once

#include "platform/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace platform {

class ConfigReader;

// Settings of the local advertising package (section "advertising" of the services file).
struct AdvertisingConfig {
    // Availability and outcome of the adverts of one placement.
    struct Placement {
        bool rewarded = true;     // a rewarded video is available
        bool interstitial = true; // an interstitial is available
        bool grantsReward = true; // a shown rewarded video is watched to the end
        double seconds = 0.5;     // how long a shown advert stays up
    };

    double initialisationSeconds = 1.0; // start-up progress runs from 0 to 1 over this real time
    bool ratePopup = false;             // answer of the custom rating prompt
    Placement defaultPlacement;         // for every placement not listed
    std::map<std::string, Placement> placements;
    RemoteConfig remoteConfig;

    const Placement& PlacementFor(const std::string& name) const;

    // Reads the section; problems go to `reader` and the values concerned keep their defaults.
    static AdvertisingConfig FromJson(const nlohmann::json& section, const std::string& pointer, ConfigReader& reader);
};

} // namespace platform
