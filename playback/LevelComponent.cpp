#include "playback/LevelComponent.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/timeline/TimelinePlayer.h"
#include "monetisation/IAdsSupplier.h"
#include "monetisation/TorvaneConstants.h"
#include "platform/IAdvertisingPackage.h"
#include "platform/TorvaneGameConfig.h"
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
    owner = container.Resolve<ILevelOwner>();
    listener = container.Resolve<app::ILevelListener>();
    choiceMaker = container.ResolveRef<IMakeChoices>();
    screenDimmer = container.ResolveRef<screens::IDimScreen>();
    adsSupplier = container.ResolveRef<monetisation::IAdsSupplier>();
    userProgress = container.ResolveRef<app::IStoreUserProgress>();
    configuration = container.Resolve<platform::IAdvertisingPackage>();
    screenManager = container.Resolve<screens::ScreenManager>();
}

engine::Scene& LevelComponent::Scene() const { return *GetScene(); }

void LevelComponent::Awake() {
    if (m_level) {
        for (const auto& page : m_level->m_pages) choiceCount += dynamic_cast<const ChoicePage*>(page.get()) ? 1 : 0;
    }
    owner->Register(*this);
    listener->Register(*this);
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
    if (playRoutine.IsRunning()) StopRoutine(playRoutine);
    playRoutine = {};
}

engine::Routine LevelComponent::Play(std::shared_ptr<Level> level, std::function<void(Result)> callback) {
    context = std::make_shared<LevelContext>(m_director, choiceMaker, listener, level, adsSupplier, engine::Ref<engine::Component>(this));
    auto ctx = context;
    choiceCount = 0;
    for (const auto& page : level->m_pages) choiceCount += dynamic_cast<const ChoicePage*>(page.get()) ? 1 : 0;
    listener->OnLevelStarted();
    co_await engine::NextFrame();

    while (!ctx->LevelCompleted()) {
        BasePage& page = ctx->CurrentPage();
        co_await page.Read(*ctx);
        if (ctx->IsFailed()) {
            const bool rewardless = configuration && platform::TorvaneGameConfig::Read(*configuration).Rewardless();
            if (rewardless) co_await FreeRevive();
            else co_await RewardedRevive();
            if (ctx->IsFailed()) {
                co_await adsSupplier->PlayInterstitial(monetisation::TorvaneConstants::INTERSTITIAL_AFTER_GAME_OVER);
                break;
            }
            // The failed page is read again from its intro.
            continue;
        }
        const bool lastChoice = ctx->CurrentChoiceIndex() + 1 == choiceCount;
        if (page.InterstitialAfterPage() && !lastChoice) {
            co_await adsSupplier->PlayInterstitial(monetisation::TorvaneConstants::INTERSTITIAL_AFTER_CHOICE);
        }
    }

    // The level's dance is carried whether it was won or lost.
    const Result result(!ctx->IsFailed(), level->m_winDance);
    if (callback) callback(result);
    listener->OnLevelFinished(result);
}

engine::Routine LevelComponent::RewardedRevive() {
    auto ctx = context;
    screenDimmer->Shadow(true);
    engine::Log::Game().error("GameOverRewardRevive == {}", ctx->CanRevive() ? "True" : "False");
    if (ctx->CanRevive()) {
        auto request = std::make_shared<ReviveRequest>();
        request->Actor = m_level->m_reviveActor;
        request->IsTrial = userProgress->IsTrialPeriod();
        m_reviveScreen->Push(*screenManager, request, {});
        auto resolved = [request] { return request->IsResolved(); };
        co_await engine::WaitUntil(resolved);
        if (request->Revived) ctx->Revive();
    } else {
        auto request = std::make_shared<screens::Request>();
        m_gameOverScreen->Push(*screenManager, request, {});
        auto resolved = [request] { return request->IsResolved(); };
        co_await engine::WaitUntil(resolved);
    }
    screenDimmer->Shadow(false);
}

engine::Routine LevelComponent::FreeRevive() {
    auto ctx = context;
    if (!ctx->CanRevive()) co_return;
    co_await screenDimmer->CurtainWait(true);
    co_await adsSupplier->PlayInterstitial(monetisation::TorvaneConstants::INTERSTITIAL_AFTER_GAME_OVER);
    co_await engine::WaitSeconds(CURTAIN_PAUSE);
    screenDimmer->Curtain(false, static_cast<float>(CURTAIN_PAUSE));
    ctx->Revive();
}

} // namespace story
