/*
 * Holds the state of one play and turns callback-style work into awaitable steps. A choice runs in
 * order: asking raises the choice index and clears the old pick, the answer stores the new one,
 * showing the outcome needs that pick, and hiding clears it. The awaitable forms of these steps
 * and of cutscenes wait on a shared flag that a callback sets. The callbacks for a cutscene's stop
 * and for a pick hold the context weakly, so it must be owned by a shared_ptr, or they do nothing.
 */
#include "playback/LevelContext.h"

#include "engine/core/Component.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "monetisation/IAdsSupplier.h"
#include "playback/ChoiceOption.h"
#include "playback/IMakeChoices.h"
#include "playback/Level.h"
#include "progress/ILevelListener.h"

#include <algorithm>

namespace story {

LevelContext::LevelContext(engine::Ref<engine::timeline::TimelinePlayer> director, engine::Ref<IMakeChoices> choiceDelegate,
                           std::shared_ptr<app::ILevelListener> listener, std::shared_ptr<const Level> levelData,
                           engine::Ref<monetisation::IAdsSupplier> adsSupplier, engine::Ref<engine::Component> owner)
    : director(std::move(director)), choiceDelegate(std::move(choiceDelegate)), listener(std::move(listener)), levelData(std::move(levelData)),
      adsSupplier(std::move(adsSupplier)), owner(std::move(owner)) {}

// Valid only while LevelCompleted() is false; past the last page at() throws.
BasePage& LevelContext::CurrentPage() const { return *levelData->m_pages.at(static_cast<std::size_t>(currentPageIndex)); }

bool LevelContext::LevelCompleted() const { return currentPageIndex >= static_cast<int>(levelData->m_pages.size()); }

bool LevelContext::WasRewardSkipped() const { return adsSupplier && adsSupplier->WasRewardSkipped(); }

// The index steps back because asking again raises it: a failure at choice 2 reports 2, drops to
// 1, and the repeated choice is 2 again.
void LevelContext::Revive() {
    isFailed = false;
    listener->OnReviveUsed(currentChoiceIndex);
    --currentChoiceIndex;
}

Result LevelContext::GetResult() const { return Result(!isFailed, nullptr); }

engine::Routine LevelContext::PlayCutscene(std::shared_ptr<engine::timeline::TimelineAsset> asset) {
    // The flag outlives this routine, so a cancelled play leaves nothing dangling.
    auto done = std::make_shared<bool>(false);
    PlayCutscene(std::move(asset), [done] { *done = true; });
    auto isDone = [done] { return *done; };
    co_await engine::WaitUntil(isDone);
}

void LevelContext::PlayCutscene(std::shared_ptr<engine::timeline::TimelineAsset> asset, std::function<void()> callback) {
    auto* player = director.Get();
    // With no player or no cutscene there is nothing to wait for, so the callback runs at once and
    // the awaitable form does not hang.
    if (!player || !asset) {
        if (callback) callback();
        return;
    }
    if (player->Asset() != asset) player->SetAsset(asset);
    // A strong pointer would let the context's own subscription keep it alive.
    std::weak_ptr<LevelContext> weak = weak_from_this();
    stopped = player->Stopped.Subscribe([weak, callback = std::move(callback)](engine::timeline::TimelinePlayer&) {
        auto self = weak.lock();
        if (!self) return;
        // Only the first stop ends this cutscene.
        self->stopped.Reset();
        if (callback) callback();
    });
    // Playback starts after subscribing, so that even an early stop is noticed.
    player->Play();
}

void LevelContext::RevertCutscene() {
    auto* player = director.Get();
    if (!player) return;
    player->Stop();
    player->SetTime(0);
    player->Evaluate();
}

void LevelContext::InvokeAtCutsceneTime(const std::shared_ptr<engine::timeline::TimelineAsset>& asset, double time,
                                        std::function<void()> callback) {
    // For a cutscene of 4 s, -0.5 becomes 3.5, while -6 becomes -2 and is then raised to 0.
    // Without an asset a negative time also ends as 0.
    if (time < 0 && asset) time += asset->Duration();
    const double delay = std::max(time, 0.0);
    auto* component = owner.Get();
    if (!component) return;
    // Finished calls are dropped here so that the list does not grow with each timed call of the
    // play.
    std::erase_if(timedCalls, [](const engine::RoutineHandle& call) { return !call.IsRunning(); });
    // The lambda captures nothing on purpose of lifetime: its parameters live in the coroutine's
    // frame, while captures would die with the temporary lambda before the wait ends.
    timedCalls.push_back(component->StartRoutine([](double seconds, std::function<void()> action) -> engine::Routine {
        co_await engine::WaitSeconds(seconds);
        action();
    }(delay, std::move(callback))));
}

void LevelContext::StopTimedCalls() {
    auto* component = owner.Get();
    for (const auto& call : timedCalls) {
        if (component && call.IsRunning()) component->StopRoutine(call);
    }
    timedCalls.clear();
}

void LevelContext::AskForChoice(std::vector<std::shared_ptr<ChoiceOption>> options, std::function<void(std::shared_ptr<ChoiceOption>)> callback) {
    currentChoice = nullptr;
    ++currentChoiceIndex;
    listener->OnChoiceStarted(currentChoiceIndex);
    std::weak_ptr<LevelContext> weak = weak_from_this();
    choiceDelegate->AskForChoice(options, [weak, options, callback = std::move(callback)](int index) {
        auto self = weak.lock();
        // An index outside the options is ignored, so the choice stays unanswered and
        // AskForChoices goes on waiting.
        if (!self || index < 0 || index >= static_cast<int>(options.size())) return;
        self->currentOptionIndex = index;
        self->currentChoice = options[static_cast<std::size_t>(index)];
        if (callback) callback(self->currentChoice);
    });
}

engine::Routine LevelContext::AskForChoices(std::vector<std::shared_ptr<ChoiceOption>> options) {
    auto picked = std::make_shared<bool>(false);
    AskForChoice(std::move(options), [picked](std::shared_ptr<ChoiceOption>) { *picked = true; });
    auto isPicked = [picked] { return *picked; };
    co_await engine::WaitUntil(isPicked);
}

void LevelContext::ShowOutcome(std::function<void()> callback) {
    // Without a pick this returns and the callback is not called.
    if (!currentChoice) return;
    choiceDelegate->ShowOutcome(currentOptionIndex, currentChoice->Type(), std::move(callback));
    listener->OnChoiceEnded(currentChoiceIndex, currentChoice->Type());
}

engine::Routine LevelContext::ShowOutcome() {
    if (!currentChoice) co_return;
    auto shown = std::make_shared<bool>(false);
    choiceDelegate->ShowOutcome(currentOptionIndex, currentChoice->Type(), [shown] { *shown = true; });
    auto isShown = [shown] { return *shown; };
    co_await engine::WaitUntil(isShown);
}

void LevelContext::HideChoices(std::function<void()> callback) {
    currentChoice = nullptr;
    choiceDelegate->HideChoices(std::move(callback));
}

engine::Routine LevelContext::HideChoices() {
    auto hidden = std::make_shared<bool>(false);
    HideChoices([hidden] { *hidden = true; });
    auto isHidden = [hidden] { return *hidden; };
    co_await engine::WaitUntil(isHidden);
}

// The place is taken by value so that the coroutine owns its text however late it runs.
engine::Routine LevelContext::ShowReward(std::string place) { co_await adsSupplier->PlayReward(std::move(place)); }

} // namespace story
