/*
 * Decides what follows a game over marker, as a chain of callbacks from the curtain or shadow, the
 * adverts and the screens. A free revive closes the curtain, plays an interstitial and jumps to
 * the checkpoint. Otherwise a shadow falls and a screen is pushed, whose resolved request leads to
 * the jump or to the loss. Both paths share the play state, where a revive raises the attempt
 * index and steps the current choice back by one. Losing plays an interstitial too and then
 * reports a failed result.
 */
#include "playback/GameOverScenario.h"

#include "engine/core/Lifetime.h"
#include "monetisation/IAdsSupplier.h"
#include "monetisation/TorvaneConstants.h"
#include "playback/EntryPoint.h"
#include "playback/IChoiceMaker.h"
#include "playback/Jump.h"
#include "playback/ReviveRequest.h"
#include "progress/ILevelListener.h"
#include "progress/IStoreUserProgress.h"
#include "screens/IDimScreen.h"
#include "screens/ScreenReference.h"

namespace story {

namespace {
constexpr const char* GAME_OVER_PLACEMENT = monetisation::TorvaneConstants::INTERSTITIAL_AFTER_GAME_OVER;
constexpr float CURTAIN_OPEN_DELAY = 0.2f;
} // namespace

void GameOverScenario::OnNotify(GameOverMarker& marker, EntryPoint& input) {
    // The entry point is passed on as a weak pointer because the jump happens in a later callback,
    // and waiting for it should not keep the entry point alive.
    if (s.level.FreeRevives()) FreeRevive(input.weak_from_this());
    else RewardedRevive(marker.Actor(), input.weak_from_this());
}

void GameOverScenario::ReviveFromCheckpoint(const std::weak_ptr<EntryPoint>& input) {
    // If the entry point is gone by now, no jump is made. Otherwise the jump is dispatched within
    // this call, to the checkpoint stored in the state at this moment.
    if (auto entry = input.lock()) entry->ChainImmediate(Jump::ToTime(s.state->CheckpointTimeline, s.state->CheckpointTime));
}

void GameOverScenario::FreeRevive(std::weak_ptr<EntryPoint> input) {
    // Without a checkpoint there is nowhere to return to, so even a free revive ends in a loss.
    if (!s.state->CheckpointTimeline) {
        Lose();
        return;
    }
    s.level.dimmer->Curtain(true, engine::BindTo(lifetime, [this, input] {
                                // The attempt is counted before the advert starts, while the
                                // choice index changes only once the advert calls back.
                                s.state->AttemptIndex += 1;
                                s.choiceMaker->HideInstant();
                                s.level.adsSupplier->PlayInterstitial(GAME_OVER_PLACEMENT, engine::BindTo(lifetime, [this, input] {
                                                                          s.state->CurrentChoice -= 1;
                                                                          // The listener gets the index after the step back:
                                                                          // with CurrentChoice at 3 it is told 2.
                                                                          s.level.listener->OnReviveUsed(s.state->CurrentChoice);
                                                                          ReviveFromCheckpoint(input);
                                                                          // Comes after the jump has been dispatched, so the
                                                                          // curtain starts to open on the checkpoint rather
                                                                          // than on the bad ending.
                                                                          s.level.dimmer->Curtain(false, CURTAIN_OPEN_DELAY, {});
                                                                      }));
                            }));
}

void GameOverScenario::RewardedRevive(ReviveActor actor, std::weak_ptr<EntryPoint> input) {
    // Read when the marker arrives, so the choice of screen does not depend on what happens to the
    // state while the shadow falls.
    const bool canRevive = s.state->CheckpointTimeline != nullptr;
    s.level.dimmer->Shadow(true, engine::BindTo(lifetime, [this, canRevive, actor, input] {
                               // With no checkpoint the game over screen is shown in place of the
                               // revive screen, and resolving it can only lead to a loss.
                               if (!canRevive) {
                                   auto request = std::make_shared<screens::Request>();
                                   s.gameOverScreen->Push(*s.level.screens, request, {});
                                   resolution = request->OnResolved([this] {
                                       resolution.Reset();
                                       Lose();
                                       s.choiceMaker->HideInstant();
                                       s.level.dimmer->Shadow(false, {});
                                   });
                                   return;
                               }
                               auto request = std::make_shared<ReviveRequest>();
                               request->Actor = actor;
                               request->IsTrial = s.level.userProgress->IsTrialPeriod();
                               s.reviveScreen->Push(*s.level.screens, request, {});
                               // The request is captured so that its Revived flag can still be
                               // read when it resolves.
                               resolution = request->OnResolved([this, request, input] {
                                   resolution.Reset();
                                   if (request->Revived) {
                                       // The same bookkeeping as in a free revive, but done only
                                       // once the player has in fact revived; a refusal leaves
                                       // both counters as they are.
                                       s.state->CurrentChoice -= 1;
                                       s.state->AttemptIndex += 1;
                                       s.level.listener->OnReviveUsed(s.state->CurrentChoice);
                                       ReviveFromCheckpoint(input);
                                   } else {
                                       // Lose reports the result from the advert's callback, so
                                       // the two steps below must not count on the level having
                                       // been reported as over.
                                       Lose();
                                   }
                                   s.choiceMaker->HideInstant();
                                   s.level.dimmer->Shadow(false, {});
                               });
                           }));
}

void GameOverScenario::Lose() {
    s.level.adsSupplier->PlayInterstitial(GAME_OVER_PLACEMENT, engine::BindTo(lifetime, [this] {
                                              const Result failed = Result::MakeFailed();
                                              // The callback is optional and runs before the
                                              // listener hears of the failed level.
                                              if (s.levelEndCallback) s.levelEndCallback(failed);
                                              s.level.listener->OnLevelFinished(failed);
                                          }));
}

} // namespace story
