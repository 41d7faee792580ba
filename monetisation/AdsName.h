#pragma once

#include <string>

namespace monetisation {

// Settings of the regional edition, shared by the whole game.
struct AdsName {
    static inline const std::string load_msg = "load_msg";
    static inline const std::string exit_game = "exit_game";
    // Test mode: set once at start-up; shows the service buttons.
    static inline bool isTest = false;
    // Remote game parameters "jg", "js", "th", "jgxs" and "sjxs".
    static inline int MoneyInterval = 40;
    static inline int CustomerSpeedTime = 60;
    static inline int VipTime = 60;
    static inline float PriceNum = 1.5f;
    static inline float UpgradePriceNum = 1.5f;
    static inline bool isFirstInGame = false;
};

} // namespace monetisation
