/*
 * Reacts to story markers by passing each on to a service such as the timeline player, the level
 * listener or the vibrator. Both jump scenarios end in the static Perform, so they share its test
 * for a missing player and a jump that cannot be made.
 */
#include "playback/BranchingScenarios.h"

#include "progress/ILevelListener.h"
#include "engine/core/Errors.h"
#include "engine/timeline/TimelinePlayer.h"
#include "meta/IMusicPlayer.h"
#include "meta/Vibrator.h"
#include "monetisation/IAdsSupplier.h"
#include "monetisation/TorvaneConstants.h"
#include "playback/EntryPoint.h"

namespace story {

void JumpScenario::Perform(engine::timeline::TimelinePlayer* player, const story::Jump& jump) {
    if (!player || !jump.CanJump()) return;
    player->Play(jump.Timeline());
    // The time is set after Play so that it applies to the target timeline, not to the one being
    // left.
    player->SetTime(jump.GetTime());
}

void JumpScenario::OnNotify(story::Jump& jump, EntryPoint&) { Perform(director.Get(), jump); }

void JumpMarkerScenario::OnNotify(JumpMarker& marker, EntryPoint&) {
    if (marker.Jump()) JumpScenario::Perform(director.Get(), *marker.Jump());
}

void WinScenario::OnNotify(WinMarker& marker, EntryPoint&) {
    const Result result(true, marker.Dance());
    // The callback is optional and runs before the listener hears of the win; both get the same
    // result.
    if (levelEndCallback) levelEndCallback(result);
    listener->OnLevelFinished(result);
}

void InterstitialScenario::OnNotify(InterstitialMarker&, EntryPoint&) {
    adsSupplier->PlayInterstitial(monetisation::TorvaneConstants::INTERSTITIAL_AFTER_CHOICE, nullptr);
}

void MusicScenario::OnNotify(MusicMarker& marker, EntryPoint&) { player->ChangeMusic(marker.Music(), marker.FadeOut(), marker.FadeIn()); }

void VibrationScenario::OnNotify(VibroMarker& marker, EntryPoint&) {
    auto* v = vibrator.Get();
    switch (marker.Type()) {
    case VibroMarker::VibrationType::Light:
        if (v) v->VibrateLight();
        return;
    case VibroMarker::VibrationType::Medium:
        if (v) v->VibrateMedium();
        return;
    }
    // The vibrator is tested inside the cases, so an unknown type throws even when there is no
    // vibrator.
    throw engine::ArgumentOutOfRangeError("Type");
}

} // namespace story
