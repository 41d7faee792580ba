/*
 * Passes requests from the screens on to whichever piece is registered at that moment. The piece
 * is looked up on each call, so one that has not woken yet or is already gone turns the call into
 * a no-op, and callers need no check of their own.
 */
#include "monetisation/RegionalEdition.h"

#include "engine/di/Container.h"
#include "monetisation/GameController.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RefreshNum.h"

namespace monetisation {

std::shared_ptr<RegionalEdition> RegionalEdition::From(const engine::Container& container) {
    if (auto edition = container.TryResolve<RegionalEdition>()) return edition;
    // This fallback is not put into the container, so two callers without a bound edition hold two
    // separate ones.
    return std::make_shared<RegionalEdition>();
}

bool RegionalEdition::IsAudioShowAds() const {
    const auto* ads = originAdsRect.Instance();
    return !ads || ads->IsAudioShowAds;
}

void RegionalEdition::OpenPlaqueAds(const std::string& name) const {
    if (auto* ads = originAdsRect.Instance()) ads->OpenPlaqueAds(name);
}

void RegionalEdition::ShowAds_Portrait(const std::string& name, float rate) const {
    if (auto* ads = originAdsRect.Instance()) ads->ShowAds_Portrait(name, rate);
}

void RegionalEdition::HideAds(const std::string& name) const {
    if (auto* ads = originAdsRect.Instance()) ads->HideAds(name);
}

void RegionalEdition::EnableTipsButton(bool enable, std::function<void()> callback) const {
    // Without a header the callback is dropped and will not run later.
    if (auto* header = refreshNum.Instance()) header->EnableTipsButton(enable, std::move(callback));
}

void RegionalEdition::AddCoin(int coin) const {
    if (auto* controller = gameController.Instance()) controller->AddCoin(coin);
}

} // namespace monetisation
