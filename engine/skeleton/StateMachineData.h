#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::skeleton {

// A character's animation state machine as data: named states, each playing
// one animation of the skeleton; triggers, which a game fires by name; and
// transitions from one state (or from any) to another, taken when their
// trigger has been fired or, without a trigger, when the state's animation
// ends. Part of the skeleton data (the skeleton file's "stateMachine").
class StateMachineData {
public:
    struct State {
        std::string name;
        std::string animation;
        bool loop = true;
    };
    struct Transition {
        static constexpr int ANY_STATE = -1;
        int from = ANY_STATE;  // a state index, or ANY_STATE
        int to = 0;            // a state index
        std::string trigger;   // empty: when the from-state's animation ends
        float mix = -1;        // the cross-fade; negative: the skeleton data's mix
        bool OnAnimationEnd() const { return trigger.empty(); }
    };

    // The first state added is the entry state unless SetEntry says otherwise.
    // A second state or trigger of the same name fails with a duplicate-key error.
    State& AddState(std::string name, std::string animation, bool loop = true);
    void AddTrigger(std::string name);
    // `from` empty: from any state. Fails with a missing-key error when a
    // state or the trigger is unknown, and with an invalid-operation error when
    // a transition from any state has no trigger (it would be taken forever).
    Transition& AddTransition(std::string_view from, std::string_view to, std::string trigger = {}, float mix = -1);
    void SetEntry(std::string_view state);

    const std::vector<State>& States() const { return states_; }
    const std::vector<std::string>& Triggers() const { return triggers_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    int Entry() const { return entry_; }

    int FindState(std::string_view name) const;
    int FindTrigger(std::string_view name) const;
    bool HasTrigger(std::string_view name) const { return FindTrigger(name) >= 0; }

private:
    std::vector<State> states_;
    std::vector<std::string> triggers_;
    std::vector<Transition> transitions_;
    int entry_ = 0;
};

} // namespace engine::skeleton
