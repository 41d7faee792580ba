/*
 * Shows and hides the panel node and switches adverts off. Inject must run before RemoveAds, which
 * uses both resolved objects unchecked.
 */
#include "regional/GMPanel.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RegionalEdition.h"
#include "platform/IRegionalSdk.h"

namespace regional {

void GMPanel::Inject(const engine::Container& container) {
    sdk = container.Resolve<platform::IRegionalSdk>();
    regional = monetisation::RegionalEdition::From(container);
}

void GMPanel::Display() {
    if (auto* node = panel.Get()) node->SetActive(true);
}

void GMPanel::Hide() {
    if (auto* node = panel.Get()) node->SetActive(false);
}

void GMPanel::RemoveAds() {
    // The advert area may have no instance; the SDK is told about the removal either way.
    if (auto* ads = regional->originAdsRect.Instance()) ads->PushVisible(false);
    sdk->SetNoAds(true);
}

} // namespace regional
