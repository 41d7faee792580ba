/*
 * Opens and closes the quit panel together with what goes with it: the game's pause, an advert and
 * the push item. Injection has to come first, since both paths work through the regional edition.
 * OpenPanel notes what it changed in needOpenPush, holdsPause and _initialTimescale, and Close
 * undoes it from those fields.
 */
#include "regional/QuitScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RegionalEdition.h"
#include "platform/IRegionalSdk.h"
#include "progress/ApplicationManager.h"

namespace regional {

void QuitScreen::Inject(const engine::Container& container) {
    sdk = container.Resolve<platform::IRegionalSdk>();
    regional = monetisation::RegionalEdition::From(container);
    // Optional: without it OpenPanel and Close work on the engine's time scale.
    application = container.TryResolve<app::ApplicationManager>();
}

void QuitScreen::Awake() {
    subscriptions.Clear();
    if (auto* button = btn_sure.Get()) {
        // Handlers put on the button earlier are removed, so a click does only what is set here.
        button->Clicked.Clear();
        subscriptions += button->Clicked.Subscribe([this] {
            isShow = false;
            sdk->ExitGame();
        });
    }
    for (auto* button : {btn_stay.Get(), btn_close.Get()}) {
        if (!button) continue;
        button->Clicked.Clear();
        subscriptions += button->Clicked.Subscribe([this] { Close(); });
    }
}

void QuitScreen::OpenPanel() {
    // A second call while open would take another pause that Close releases only once or, without
    // an application manager, overwrite _initialTimescale with 0.
    if (isShow) return;
    GetNode().SetActive(true);
    isShow = true;
    needOpenPush = false;
    auto* ads = regional->originAdsRect.Instance();
    if (ads && ads->isPushItemOpen) {
        // Remembered so that Close brings the push item back only if it was open before.
        needOpenPush = true;
        ads->PushVisible(false);
    }
    if (ads) ads->ShowAds_Portrait(monetisation::OriginAdsRect::LOAD_MSG, 0.7f);
    sdk->OpenAd(EXIT_PLACEMENT, {}, {});
    auto& engine = GetEngine();
    _initialTimescale = engine.TimeScale();
    // The game's pause is held through its application manager, so that the
    // window regaining focus cannot start the game again behind the panel.
    if (application) {
        application->HoldPause();
        holdsPause = true;
    } else {
        engine.SetTimeScale(0);
    }
}

void QuitScreen::Close() {
    isShow = false;
    GetNode().SetActive(false);
    auto* ads = regional->originAdsRect.Instance();
    if (ads) {
        ads->HideAds(monetisation::OriginAdsRect::LOAD_MSG);
        if (needOpenPush) ads->PushVisible(true);
    }
    if (!application) {
        GetEngine().SetTimeScale(_initialTimescale);
    } else if (holdsPause) {
        // The flag ties a release to a hold, so Close on a panel that was never opened releases
        // nothing.
        holdsPause = false;
        application->ReleasePause();
    }
}

void QuitScreen::OnDestroy() {
    // A panel gone while open leaves no pause behind.
    if (holdsPause && application) application->ReleasePause();
    holdsPause = false;
}

} // namespace regional
