#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::skeleton {

class AnimationState;
class StateMachineData;
class TrackEntry;

// Runs a state machine (StateMachineData) on one track of an animation
// state. Entering a state plays its animation on the track, cross-fading
// by the transition's mix (or the skeleton data's mix). A fired trigger is
// kept until a transition of the current state (or from any state) takes
// it; a transition without a trigger is taken once the state's animation has
// ended (completed its first lap, when it loops). Transitions are looked at
// in their data order, at most one per update, after the animation state
// has advanced, so a new state's animation shows in the same update.
class AnimationStateMachine {
public:
    AnimationStateMachine(std::shared_ptr<const StateMachineData> data, AnimationState& state, int track = 0);
    AnimationStateMachine(const AnimationStateMachine&) = delete;
    AnimationStateMachine& operator=(const AnimationStateMachine&) = delete;

    const StateMachineData& Data() const { return *data_; }

    // Enters the entry state (again, when it already runs), forgetting fired triggers.
    void Start();
    bool Started() const { return current_ >= 0; }
    // The current state's name; empty before Start.
    const std::string& CurrentState() const;

    // False (and nothing kept) when the machine has no trigger of that name.
    bool SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    // Takes the first transition that applies now, if any. The owner calls it
    // after every update of the animation state.
    void Update();

    // Raised with the state's name whenever a state is entered.
    Event<const std::string&> StateEntered;

private:
    void Enter(int state, float mix);

    std::shared_ptr<const StateMachineData> data_;
    AnimationState& state_;
    int track_;
    int current_ = -1;
    std::shared_ptr<TrackEntry> entry_;
    std::vector<bool> triggers_;
};

} // namespace engine::skeleton
