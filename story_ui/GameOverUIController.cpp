/*
 * Drives the game-over pop-up and answers the request behind it. BeforeShow keeps the skip button
 * hidden until the timeline stops, and NextClick pops the screen and resolves the stored request
 * from the pop's callback. The plaque advert opens on showing for one channel and on the click for
 * the others.
 */
#include "story_ui/GameOverUIController.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/timeline/TimelinePlayer.h"
#include "platform/IRegionalSdk.h"
#include "screens/ScreenManager.h"
#include "monetisation/RegionalEdition.h"

namespace story_ui {

void GameOverUIController::Inject(const engine::Container& container) {
    sdk = container.Resolve<platform::IRegionalSdk>();
    regional = monetisation::RegionalEdition::From(container);
    screenManager = container.Resolve<screens::ScreenManager>();
}

void GameOverUIController::BeforeShow() {
    if (sdk->ChannelName() == OPPO_CHANNEL) regional->OpenPlaqueAds(PLAQUE);
    if (SkipButton) SkipButton->SetActive(false);
    if (!m_director) {
        if (SkipButton) SkipButton->SetActive(true);
        return;
    }
    // Subscribed before Play, so that a timeline that stops at once is noticed too.
    stopped = m_director->Stopped.Subscribe([this](engine::timeline::TimelinePlayer&) {
        stopped.Reset();
        if (SkipButton) SkipButton->SetActive(true);
    });
    m_director->Play();
}

void GameOverUIController::NextClick() {
    if (sdk->ChannelName() != OPPO_CHANNEL) regional->OpenPlaqueAds(PLAQUE);
    engine::Ref<GameOverUIController> self(this);
    screenManager->Pop([self] {
        auto* me = self.Get();
        if (!me) return;
        // Emptying the field first lets a request resolve only once.
        if (auto done = std::exchange(me->request, nullptr)) done->Resolve();
    });
}

} // namespace story_ui
