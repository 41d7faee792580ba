/*
 * Runs a choice from question to outcome over a shared State. A choice marker freezes the timeline
 * and presents the options; the pick is recorded in the state, makes the scene jump or resume, and
 * queues a ChoiceReveal that later shows the outcome. Checkpoints are tracked in the same state
 * and trigger a snapshot.
 */
#include "playback/ChoiceScenario.h"

#include "engine/core/Lifetime.h"
#include "engine/timeline/TimelinePlayer.h"
#include "playback/ChoiceReveal.h"
#include "playback/EntryPoint.h"
#include "playback/IChoiceMaker.h"
#include "playback/Snapshoter.h"
#include "progress/ILevelListener.h"

namespace story {

void ChoiceScenario::OnNotify(ChoiceMarker& choice, EntryPoint& input) {
    if (auto* player = director.Get()) {
        // A marker at 10 s freezes the scene at 10.016 s, so it already lies behind when play
        // resumes.
        player->SetTime(choice.Time() + FREEZE_OFFSET);
        player->Evaluate();
        player->Pause();
    }
    state->CurrentChoice += 1;
    std::weak_ptr<EntryPoint> entry = input.weak_from_this();
    const std::vector<Option>& options = choice.Options();
    // The pick arrives after this method has returned, so the options are copied into the callback
    // and the entry point is held weakly; a pick after the entry point has gone is ignored.
    choiceMaker->PresentChoice(options, state->CurrentChoice, engine::BindTo(lifetime, [this, entry, options](int index) {
                                   if (auto alive = entry.lock()) OnChoice(options, index, *alive);
                               }));
    listener->OnChoiceStarted(state->CurrentChoice);
}

void ChoiceScenario::OnChoice(const std::vector<Option>& options, int index, EntryPoint& input) {
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) {
        throw engine::IndexOutOfRangeError(index, static_cast<long long>(options.size()));
    }
    const Option& option = options[static_cast<std::size_t>(index)];
    state->TrackSelect(index, option);
    // A jump takes the place of resuming; an option without a usable jump continues the paused
    // timeline.
    if (option.Jump() && option.Jump()->CanJump()) {
        input.ChainImmediate(option.Jump());
    } else if (auto* player = director.Get()) {
        player->Resume();
    }
    // The reveal carries the current attempt index so that RevealScenario can recognise one left
    // over from an earlier attempt.
    input.Chain(std::make_shared<ChoiceReveal>(state->AttemptIndex), option.RevealDelay());
}

void RevealScenario::OnNotify(ChoiceReveal& reveal, EntryPoint&) {
    // A reveal queued in attempt 2 is dropped once the state has reached attempt 3.
    if (reveal.AttemptIndex != state->AttemptIndex || !state->SelectedOption) return;
    const OutcomeType type = state->SelectedOption->Type();
    choiceMaker->ShowOutcomeAndHide(state->SelectedOptionIndex, type, ChoiceReveal::StayTime, {});
    listener->OnChoiceEnded(state->CurrentChoice, type);
}

void CheckpointScenario::OnNotify(Checkpoint& checkpoint, EntryPoint&) {
    state->TrackCheckpoint(checkpoint.ParentTimeline(), static_cast<float>(checkpoint.Time()));
    snapshoter->MakeSnapshot();
}

} // namespace story
