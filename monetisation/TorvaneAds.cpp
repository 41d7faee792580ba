/*
 * Grants or refuses rewards by asking the advertising package whether a video is available,
 * without playing one. PlayReward polls while the input blocker is on and records the result,
 * which the caller reads through WasRewardSkipped after the routine has ended. Interstitials
 * complete at once.
 */
#include "monetisation/TorvaneAds.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "platform/IAdvertisingPackage.h"
#include "screens/Request.h"
#include "screens/ScreenReference.h"
#include "screens/ScreenManager.h"

namespace monetisation {

void TorvaneAds::Inject(const engine::Container& container) {
    package = container.Resolve<platform::IAdvertisingPackage>();
    screenManager = container.Resolve<screens::ScreenManager>();
}

bool TorvaneAds::IsRewardReady(const std::string& place) { return package->IsRewardedVideoAvailable(place); }

bool TorvaneAds::IsInterstitialReady(const std::string& place) { return package->IsInterstitialAvailable(place); }

void TorvaneAds::SetBlocker(bool active) {
    if (auto* blocker = m_inputBlocker.Get()) blocker->SetActive(active);
}

void TorvaneAds::EndReward(bool success) {
    SetBlocker(false);
    // Until this runs, the flag still holds the result of the previous request.
    wasRewardSkipped = !success;
}

engine::Routine TorvaneAds::PlayReward(std::string place) {
    SetBlocker(true);
    for (int i = 0;; ++i) {
        // With the defaults the checks fall at about 0, 0.5 and so on up to 4.5 seconds, and the
        // request gives up at about 5.
        if (i >= m_checkTimes) {
            // The blocker goes off before the error screen opens, or it would stay on for as long
            // as that screen waits for the player.
            SetBlocker(false);
            auto request = std::make_shared<screens::Request>();
            if (m_errorScreen) m_errorScreen->Push(*screenManager, request, {});
            else request->Resolve();
            auto resolved = [request] { return request->IsResolved(); };
            co_await engine::WaitUntil(resolved);
            EndReward(false);
            co_return;
        }
        if (package->IsRewardedVideoAvailable(place)) {
            EndReward(true);
            // The request has ended; the caller goes on at the next step.
            co_await engine::NextFrame();
            co_return;
        }
        co_await engine::WaitRealSeconds(m_checkDelay);
    }
}

void TorvaneAds::PlayInterstitial(const std::string&, std::function<void()> callback) {
    if (callback) callback();
}

engine::Routine TorvaneAds::PlayInterstitial(std::string place) {
    auto fired = std::make_shared<bool>(false);
    PlayInterstitial(place, [fired] { *fired = true; });
    co_await engine::NextFrame();
}

} // namespace monetisation
