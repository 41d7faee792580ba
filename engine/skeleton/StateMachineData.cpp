/*
 * Builds the state machine's tables and refuses entries that would not fit together. States and
 * triggers are looked up by name in a linear search, while transitions and the entry keep state
 * indices, so states have to be added before anything that refers to them.
 */
#include "engine/skeleton/StateMachineData.h"

#include "engine/core/Errors.h"

#include <algorithm>

namespace engine::skeleton {

// The returned reference lasts until the next AddState, which may move the vector's elements.
StateMachineData::State& StateMachineData::AddState(std::string name, std::string animation, bool loop) {
    if (FindState(name) >= 0) throw DuplicateKeyError(name);
    states_.push_back({std::move(name), std::move(animation), loop});
    return states_.back();
}

void StateMachineData::AddTrigger(std::string name) {
    if (HasTrigger(name)) throw DuplicateKeyError(name);
    triggers_.push_back(std::move(name));
}

StateMachineData::Transition& StateMachineData::AddTransition(std::string_view from, std::string_view to, std::string trigger, float mix) {
    // Starts out as a transition from ANY_STATE (-1) and is appended after the last check, so a
    // failed call leaves the list as it was.
    Transition transition;
    if (!from.empty()) {
        transition.from = FindState(from);
        if (transition.from < 0) throw KeyNotFoundError(std::string(from));
    }
    transition.to = FindState(to);
    if (transition.to < 0) throw KeyNotFoundError(std::string(to));
    if (!trigger.empty() && !HasTrigger(trigger)) throw KeyNotFoundError(trigger);
    if (trigger.empty() && transition.from == Transition::ANY_STATE)
        throw InvalidOperationError("A transition from any state needs a trigger");
    transition.trigger = std::move(trigger);
    transition.mix = mix;
    transitions_.push_back(std::move(transition));
    return transitions_.back();
}

void StateMachineData::SetEntry(std::string_view state) {
    const int index = FindState(state);
    if (index < 0) throw KeyNotFoundError(std::string(state));
    entry_ = index;
}

int StateMachineData::FindState(std::string_view name) const {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    // The index is the distance from the start: the third state gives 2, an unknown name -1.
    return it == states_.end() ? -1 : static_cast<int>(it - states_.begin());
}

int StateMachineData::FindTrigger(std::string_view name) const {
    auto it = std::find(triggers_.begin(), triggers_.end(), name);
    return it == triggers_.end() ? -1 : static_cast<int>(it - triggers_.begin());
}

} // namespace engine::skeleton
