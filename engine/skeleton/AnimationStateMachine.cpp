/*
 * Chooses which animation plays on one track by following the states and transitions of a data
 * object. Triggers are stored as flags until Update finds a transition that takes them, and Enter
 * then starts the new state's animation and keeps its track entry. That entry tells the next
 * Update whether the animation has completed, so the animation state must be advanced first.
 */
#include "engine/skeleton/AnimationStateMachine.h"

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/StateMachineData.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine::skeleton {

// The data must not be null. triggers_ is sized from data_, which is declared before it and so is
// initialised first.
AnimationStateMachine::AnimationStateMachine(std::shared_ptr<const StateMachineData> data, AnimationState& state, int track)
    : data_(std::move(data)), state_(state), track_(track), triggers_(data_->Triggers().size(), false) {}

void AnimationStateMachine::Start() {
    triggers_.assign(triggers_.size(), false);
    if (data_->States().empty()) return;
    // A negative mix keeps the duration the animation state chose.
    Enter(data_->Entry(), -1);
}

const std::string& AnimationStateMachine::CurrentState() const {
    static const std::string none;
    return current_ >= 0 ? data_->States()[static_cast<std::size_t>(current_)].name : none;
}

bool AnimationStateMachine::SetTrigger(std::string_view trigger) {
    const int index = data_->FindTrigger(trigger);
    if (index < 0) return false;
    triggers_[static_cast<std::size_t>(index)] = true;
    return true;
}

void AnimationStateMachine::ResetTrigger(std::string_view trigger) {
    if (const int index = data_->FindTrigger(trigger); index >= 0) triggers_[static_cast<std::size_t>(index)] = false;
}

bool AnimationStateMachine::IsTriggerSet(std::string_view trigger) const {
    const int index = data_->FindTrigger(trigger);
    return index >= 0 && triggers_[static_cast<std::size_t>(index)];
}

void AnimationStateMachine::Update() {
    if (current_ < 0) return;
    const bool ended = entry_ && entry_->IsComplete();
    for (const auto& transition : data_->Transitions()) {
        if (transition.from != StateMachineData::Transition::ANY_STATE && transition.from != current_) continue;
        if (transition.OnAnimationEnd()) {
            if (!ended) continue;
        } else {
            const int trigger = data_->FindTrigger(transition.trigger);
            if (trigger < 0 || !triggers_[static_cast<std::size_t>(trigger)]) continue;
            triggers_[static_cast<std::size_t>(trigger)] = false; // a trigger is taken by one transition
        }
        Enter(transition.to, transition.mix);
        // Stops here because Enter has replaced current_ and entry_, so the end test above no
        // longer describes the running state.
        return;
    }
}

void AnimationStateMachine::Enter(int state, float mix) {
    // Set before SetAnimation, whose handlers may already ask for the current state.
    current_ = state;
    const auto& data = data_->States()[static_cast<std::size_t>(state)];
    entry_ = state_.SetAnimation(track_, data.animation, data.loop);
    if (mix >= 0) entry_->SetMixDuration(mix);
    StateEntered.Raise(data.name);
}

} // namespace engine::skeleton
