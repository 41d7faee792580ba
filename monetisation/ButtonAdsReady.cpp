#include "monetisation/ButtonAdsReady.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "platform/IRegionalSdk.h"

namespace monetisation {

void ButtonAdsReady::Inject(const engine::Container& container) { sdk = container.Resolve<platform::IRegionalSdk>(); }

bool ButtonAdsReady::ShowAdsPlace() {
    const bool ready = sdk->IsAdReady(AdsPlace);
    GetNode().SetActive(ready);
    if (ready) sdk->SendEvent("ad_video_ready", {{"ad_pos", AdsPlace}});
    return ready;
}

void ButtonAdsReady::OnEnable() {
    if (ShowAdsPlace() || AdsPlace != SIGN_PLACEMENT) return;
    // The object is hidden now, so the second look is a delayed call, not a routine of this object.
    engine::Ref<ButtonAdsReady> self(this);
    engine::tween::Tweens::DelayedCall(SIGN_RECHECK_SECONDS, engine::BindTo(self, [](ButtonAdsReady& button) { button.ShowAdsPlace(); }),
                                       true);
}

} // namespace monetisation
