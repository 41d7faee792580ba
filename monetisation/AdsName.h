#pragma once

#include <string>

namespace monetisation {

// Settings of the regional edition of one game. The game owns them (in its
// RegionalEdition); the placement names are constants.
struct AdsName {
    static inline const std::string load_msg = "load_msg";
    static inline const std::string exit_game = "exit_game";
    // Test mode: set once at start-up; shows the service buttons.
    bool isTest = false;
    // Remote game parameters "jg", "js", "th", "jgxs" and "sjxs".
    int MoneyInterval = 40;
    int CustomerSpeedTime = 60;
    int VipTime = 60;
    float PriceNum = 1.5f;
    float UpgradePriceNum = 1.5f;
    bool isFirstInGame = false;
};

} // namespace monetisation
