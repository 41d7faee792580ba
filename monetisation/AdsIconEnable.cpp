#include "monetisation/AdsIconEnable.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "monetisation/RegionalEdition.h"

namespace monetisation {

void AdsIconEnable::Inject(const engine::Container& container) { regional = container.TryResolve<RegionalEdition>(); }

// Without the regional edition the icons stay shown, as before the remote switch arrives.
void AdsIconEnable::RefreshIcon() { GetNode().SetActive(!regional || regional->IsAudioShowAds()); }

} // namespace monetisation
