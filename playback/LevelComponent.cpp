/*
 * Runs one play of a page-based level as a coroutine. PlayLevel stops whatever was running and
 * starts Play, which makes a fresh LevelContext and reads its current page until the pages run out
 * or a failure is not revived. The revive routines report back only through that context: Play
 * looks at its failed flag again once they return. Inject must come before Awake, which uses the
 * resolved services at once.
 */
#include "playback/LevelComponent.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/timeline/TimelinePlayer.h"
#include "monetisation/IAdsSupplier.h"
#include "monetisation/TorvaneConstants.h"
#include "playback/BasePage.h"
#include "playback/ChoicePage.h"
#include "playback/IMakeChoices.h"
#include "playback/Level.h"
#include "playback/LevelContext.h"
#include "playback/ReviveRequest.h"
#include "progress/ILevelListener.h"
#include "progress/IStoreUserProgress.h"
#include "screens/IDimScreen.h"
#include "screens/ScreenManager.h"
#include "screens/ScreenReference.h"
#include "story/ILevelOwner.h"

#include <spdlog/logger.h>

namespace story {

namespace {
constexpr double CURTAIN_PAUSE = 0.2;
} // namespace

void LevelComponent::Inject(const engine::Container& container) {
    services = LevelServices::Resolve(container);
    choiceMaker = container.ResolveRef<IMakeChoices>();
}

engine::Scene& LevelComponent::Scene() const { return *GetScene(); }

void LevelComponent::Awake() {
    if (m_level) {
        // Counted here so that ChoiceCount() can answer before the first play; Play counts again
        // from zero.
        for (const auto& page : m_level->m_pages) choiceCount += dynamic_cast<const ChoicePage*>(page.get()) ? 1 : 0;
    }
    services.owner->Register(*this);
    services.listener->Register(*this);
}

void LevelComponent::Start() {
    // The timeline player is made ready before the first cutscene.
    if (auto* director = m_director.Get()) {
        director->Play();
        director->Pause();
    }
}

void LevelComponent::PlayLevel(std::function<void(Result)> callback) {
    engine::Log::Game().error("PlayLevel === ");
    HideLevel();
    playRoutine = StartRoutine(Play(m_level, std::move(callback)));
}

void LevelComponent::HideLevel() {
    // A stopped routine does not reach the end of Play, so a hidden level calls neither the
    // callback nor OnLevelFinished.
    if (playRoutine.IsRunning()) StopRoutine(playRoutine);
    playRoutine = {};
    // A page's outcome scheduled for later in its cutscene would still reveal and report it.
    if (context) context->StopTimedCalls();
}

engine::Routine LevelComponent::Play(std::shared_ptr<Level> level, std::function<void(Result)> callback) {
    context = std::make_shared<LevelContext>(m_director, choiceMaker, services.listener, level, services.adsSupplier, engine::Ref<engine::Component>(this));
    // The local copy keeps this play's context alive even if the member is replaced.
    auto ctx = context;
    choiceCount = 0;
    for (const auto& page : level->m_pages) choiceCount += dynamic_cast<const ChoicePage*>(page.get()) ? 1 : 0;
    services.listener->OnLevelStarted();
    co_await engine::NextFrame();

    // Nothing in this loop moves to the next page: reading a page has to finish it, or the same
    // page is read again.
    while (!ctx->LevelCompleted()) {
        BasePage& page = ctx->CurrentPage();
        co_await page.Read(*ctx);
        if (ctx->IsFailed()) {
            if (services.FreeRevives()) co_await FreeRevive();
            else co_await RewardedRevive();
            // Still failed means the revive was refused or not possible, so the level ends as a
            // loss after the advert.
            if (ctx->IsFailed()) {
                co_await services.adsSupplier->PlayInterstitial(monetisation::TorvaneConstants::INTERSTITIAL_AFTER_GAME_OVER);
                break;
            }
            // The failed page is read again from its intro.
            continue;
        }
        // Choice indices start at 0: with 3 choices the last has index 2, and 2 + 1 == 3. A level
        // without choices gives -1 + 1 == 0, so it too skips the advert between pages.
        const bool lastChoice = ctx->CurrentChoiceIndex() + 1 == choiceCount;
        if (page.InterstitialAfterPage() && !lastChoice) {
            co_await services.adsSupplier->PlayInterstitial(monetisation::TorvaneConstants::INTERSTITIAL_AFTER_CHOICE);
        }
    }

    // The level's dance is carried whether it was won or lost.
    const Result result(!ctx->IsFailed(), level->m_winDance);
    if (callback) callback(result);
    services.listener->OnLevelFinished(result);
}

engine::Routine LevelComponent::RewardedRevive() {
    auto ctx = context;
    services.dimmer->Shadow(true);
    engine::Log::Game().error("GameOverRewardRevive == {}", ctx->CanRevive() ? "True" : "False");
    if (ctx->CanRevive()) {
        auto request = std::make_shared<ReviveRequest>();
        request->Actor = m_level->m_reviveActor;
        request->IsTrial = services.userProgress->IsTrialPeriod();
        m_reviveScreen->Push(*services.screens, request, {});
        auto resolved = [request] { return request->IsResolved(); };
        co_await engine::WaitUntil(resolved);
        // Without Revived the context stays failed, which Play takes as a loss.
        if (request->Revived) ctx->Revive();
    } else {
        auto request = std::make_shared<screens::Request>();
        m_gameOverScreen->Push(*services.screens, request, {});
        auto resolved = [request] { return request->IsResolved(); };
        co_await engine::WaitUntil(resolved);
    }
    services.dimmer->Shadow(false);
}

engine::Routine LevelComponent::FreeRevive() {
    auto ctx = context;
    // A failure at the first choice (index 0) cannot be revived, so the context is left failed.
    if (!ctx->CanRevive()) co_return;
    co_await services.dimmer->CurtainWait(true);
    co_await services.adsSupplier->PlayInterstitial(monetisation::TorvaneConstants::INTERSTITIAL_AFTER_GAME_OVER);
    co_await engine::WaitSeconds(CURTAIN_PAUSE);
    // This call is not awaited, so the revive takes effect at once.
    services.dimmer->Curtain(false, static_cast<float>(CURTAIN_PAUSE));
    ctx->Revive();
}

} // namespace story
