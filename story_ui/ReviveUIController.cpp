/*
 * Runs the revive pop-up from request to answer. A request sets the texts, StartCountdown launches
 * one routine for the clock and one for the late skip button, and either button stops both
 * routines. Every way out goes through End, which stores the outcome in the request, resolves it
 * and pops the screen. A trial request replaces the rewarded video with a curtain and a free
 * revive.
 */
#include "story_ui/ReviveUIController.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIGroup.h"
#include "monetisation/AdsName.h"
#include "monetisation/IAdsSupplier.h"
#include "platform/IRegionalSdk.h"
#include "screens/IDimScreen.h"
#include "screens/ScreenManager.h"
#include "playback/ReviveRequest.h"
#include "monetisation/RegionalEdition.h"

#include <cmath>

namespace story_ui {

void ReviveUIController::Inject(const engine::Container& container) {
    screenManager = container.Resolve<screens::ScreenManager>();
    adsSupplier = container.TryResolveRef<monetisation::IAdsSupplier>();
    screenDimmer = container.ResolveRef<screens::IDimScreen>();
    sdk = container.Resolve<platform::IRegionalSdk>();
    regional = monetisation::RegionalEdition::From(container);
}

bool ReviveUIController::CountdownRunning() const { return countdownRoutine.IsRunning(); }

// Keeps the number, the bar and the text in step; with 4.2 left the bar is filled to 0.84 and the
// text, rounded up, reads 5.
void ReviveUIController::SetTimeLeft(float value) {
    timeLeft = value;
    if (m_countdownBar) m_countdownBar->SetFillAmount(value / MaxTimeLeft);
    if (m_countdownText) m_countdownText->SetText(std::to_string(static_cast<int>(std::ceil(value))));
}

void ReviveUIController::OnRequestReceived(screens::RequestPtr rq) {
    // A request of another type leaves the field null, and End then pops the screen without
    // answering anything.
    request = std::dynamic_pointer_cast<story::ReviveRequest>(rq);
    if (!request) return;
    if (m_reviveText) m_reviveText->SetText(m_config.GetStyle(request->Actor).m_reviveText);
    if (m_rewardedBadge) m_rewardedBadge->SetActive(!request->IsTrial);
    if (request->IsTrial && noThanksRoutine.IsRunning()) StopRoutine(noThanksRoutine);
}

void ReviveUIController::StartCountdown() {
    countdownRoutine = StartRoutine(Countdown());
    noThanksRoutine = StartRoutine(NoThanks());
}

engine::Routine ReviveUIController::Countdown() {
    SetTimeLeft(MaxTimeLeft);
    // Running out of time only ends this routine; the request is answered by the buttons.
    while (timeLeft > 0) {
        co_await engine::NextFrame();
        if (!timerSuspended) SetTimeLeft(timeLeft - GetEngine().Time().DeltaTime());
    }
}

engine::Routine ReviveUIController::NoThanks() {
    if (!m_noThanksButton) co_return;
    m_noThanksButton->GetNode().SetActive(false);
    co_await engine::WaitSeconds(NO_THANKS_DELAY);
    auto& button = *m_noThanksButton;
    button.GetNode().SetActive(true);
    auto color = button.GetColor();
    // Made transparent in the same step as the activation, so the button does not flash before it
    // fades in to 0.4.
    color.a = 0;
    button.SetColor(color);
    engine::tween::Tweens::Fade(button, NO_THANKS_ALPHA, NO_THANKS_FADE);
}

void ReviveUIController::AfterShow() {
    if (sdk->ChannelName() == OPPO_CHANNEL) regional->OpenPlaqueAds(PLAQUE);
    regional->ShowAds_Portrait(monetisation::AdsName::load_msg, AD_RATE);
    if (!adsReady) return;
    // A trial revive plays no video, so the indicator lights without asking the SDK and no event
    // is sent.
    if (request && request->IsTrial) {
        adsReady->SetActive(true);
        return;
    }
    const bool ready = sdk->IsAdReady(REWARDED_PLACEMENT);
    adsReady->SetActive(ready);
    if (ready) sdk->SendEvent("ad_video_ready", {{"ad_pos", REWARDED_PLACEMENT}});
}

void ReviveUIController::BeforHide() { regional->HideAds(monetisation::AdsName::load_msg); }

void ReviveUIController::StopRoutines() {
    if (countdownRoutine.IsRunning()) StopRoutine(countdownRoutine);
    if (noThanksRoutine.IsRunning()) StopRoutine(noThanksRoutine);
}

void ReviveUIController::OnReviveClicked() {
    // Locks the group before the advert starts, so that a second press cannot open another one.
    if (m_canvasGroup) m_canvasGroup->SetInteractable(false);
    StopRoutines();
    if (request && request->IsTrial) {
        StartRoutine(FreeRevive());
        return;
    }
    timerSuspended = true;
    // The advert may finish after the controller is gone; the reference then gives null and the
    // callback does nothing.
    engine::Ref<ReviveUIController> self(this);
    sdk->OpenAd(
        REWARDED_PLACEMENT,
        [self](platform::AdResult result, const platform::AdParameters&) {
            auto* me = self.Get();
            if (!me) return;
            me->timerSuspended = false;
            // Any result but Success counts as a refusal.
            me->End(result == platform::AdResult::Success);
        },
        {});
}

engine::Routine ReviveUIController::FreeRevive() {
    co_await screenDimmer->CurtainWait(true);
    // Copied before End, so that the last step need not read this controller after the pop.
    auto dimmer = screenDimmer;
    End(true);
    // The screen hides from here on, so the curtain's own delay opens it.
    dimmer->Curtain(false, CURTAIN_OPEN_DELAY, {});
}

void ReviveUIController::OnSkipClicked() {
    if (sdk->ChannelName() != OPPO_CHANNEL) regional->OpenPlaqueAds(PLAQUE);
    if (m_canvasGroup) m_canvasGroup->SetInteractable(false);
    StopRoutines();
    End(false);
}

void ReviveUIController::End(bool revived) {
    // Taking the request out of the field means a second call cannot resolve it again.
    if (auto answered = std::exchange(request, nullptr)) {
        // Set before Resolve, so that whoever waits can read it. A trial counts as revived even
        // when the skip button passed false.
        answered->Revived = revived || answered->IsTrial;
        answered->Resolve();
    }
    screenManager->Pop();
}

} // namespace story_ui
