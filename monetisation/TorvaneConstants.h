/*
 * Gathers the placement names as compile-time strings, so a mistyped constant fails to build
 * instead of asking for an unknown placement. The prefix of each value tells the kinds apart:
 * "ad_rewarded_" or "ad_interstitial_".
 */
#pragma once

namespace monetisation {

// Advert placements of the game's own advert interface.
struct TorvaneConstants {
    static constexpr const char* REWARD_REVIVE = "ad_rewarded_revive";
    static constexpr const char* REWARD_SPECIAL_CHOICE = "ad_rewarded_specialChoice";
    static constexpr const char* REWARD_SPECIAL_PAGE = "ad_rewarded_specialPage";
    static constexpr const char* REWARD_PAGE_HINT = "ad_rewarded_pageHint";
    static constexpr const char* INTERSTITIAL_AFTER_LEVEL = "ad_interstitial_afterLevel";
    static constexpr const char* INTERSTITIAL_AFTER_CHOICE = "ad_interstitial_afterChoice";
    // The value has no "after", unlike its neighbours, so a placement string cannot be derived
    // from its constant's name.
    static constexpr const char* INTERSTITIAL_AFTER_GAME_OVER = "ad_interstitial_gameOver";
    static constexpr const char* INTERSTITIAL_BEFORE_COLORING_START = "ad_interstitial_beforeColoringStart";
    static constexpr const char* INTERSTITIAL_AFTER_COLORING_WIN = "ad_interstitial_afterColoringWin";
    static constexpr const char* INTERSTITIAL_AFTER_COLORING_GIVE_UP = "ad_interstitial_afterColoringGiveUp";
};

} // namespace monetisation
