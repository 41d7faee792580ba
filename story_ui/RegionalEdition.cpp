/*
 * Forwards the story screens' calls to pieces of the running scene, looking the piece up on each
 * call, so no pointer is kept that could outlive it.
 */
#include "story_ui/RegionalEdition.h"

#include "monetisation/GameController.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RefreshNum.h"

namespace story_ui {

using monetisation::OriginAdsRect;

void RegionalEdition::OpenPlaqueAds(const std::string& name) {
    if (auto* ads = OriginAdsRect::Instance()) ads->OpenPlaqueAds(name);
}

void RegionalEdition::ShowAds_Portrait(const std::string& name, float rate) {
    if (auto* ads = OriginAdsRect::Instance()) ads->ShowAds_Portrait(name, rate);
}

void RegionalEdition::HideAds(const std::string& name) {
    if (auto* ads = OriginAdsRect::Instance()) ads->HideAds(name);
}

void RegionalEdition::EnableTipsButton(bool enable, std::function<void()> callback) {
    // Without a header the callback is dropped uncalled, so a caller must not wait for it.
    if (auto* header = monetisation::RefreshNum::Instance()) header->EnableTipsButton(enable, std::move(callback));
}

void RegionalEdition::AddCoin(int coin) {
    // The counters live in the settings store the controller was given.
    if (monetisation::GameController::Instance()) monetisation::GameController::AddCoin(coin);
}

} // namespace story_ui
