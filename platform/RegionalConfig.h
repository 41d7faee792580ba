#pragma once

#include "platform/AdResult.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace platform {

class ConfigReader;

// Settings of the local regional SDK (section "regional" of the services file).
struct RegionalConfig {
    // Readiness and outcome of the adverts of one placement.
    struct Placement {
        // What an opened advert of the placement shows: a rewarded video that pays only
        // when watched to its end, a skippable full-screen interstitial, or a banner
        // (or an advert inside the game's own panel) that covers nothing.
        enum class Kind { Rewarded, Interstitial, Banner };

        bool ready = true;
        AdResult result = AdResult::Success; // how an opened advert ends when the placement is ready
        double seconds = 0.5;                // how long an opened full-screen advert stays up
        int minLevel = 1;                    // the first level number it may open at
        Kind kind = Kind::Rewarded;
    };

    std::string projectId = "local";
    std::string channel = "local";
    std::map<std::string, std::string> values;   // configuration values by key
    std::map<std::string, std::string> switches; // custom switches by key
    double switchSeconds = 0.0;                  // switches are unknown (empty) until this real time has passed
    bool gameConfigSucceeds = true;
    double gameConfigSeconds = 0.5;
    bool exitDialog = false; // the SDK has its own exit dialog
    bool noAds = false;      // initial no-advert flag
    Placement defaultPlacement;
    std::map<std::string, Placement> placements;

    const Placement& PlacementFor(const std::string& name) const;

    static RegionalConfig FromJson(const nlohmann::json& section, const std::string& pointer, ConfigReader& reader);
};

} // namespace platform
