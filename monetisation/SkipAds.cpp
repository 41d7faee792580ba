/*
 * Stands in for adverts with plain waits: one second for a reward, one frame for an interstitial.
 */
#include "monetisation/SkipAds.h"

namespace monetisation {

engine::Routine SkipAds::PlayReward(std::string) { co_await engine::WaitSeconds(1.0); }

engine::Routine SkipAds::PlayInterstitial(std::string) { co_await engine::NextFrame(); }

} // namespace monetisation
