#include "monetisation/AdsIconEnable.h"

#include "engine/core/Node.h"
#include "monetisation/OriginAdsRect.h"

namespace monetisation {

void AdsIconEnable::RefreshIcon() { GetNode().SetActive(OriginAdsRect::IsAudioShowAds); }

} // namespace monetisation
