/*
 * Saves the play state as JSON text and writes it back into the same shared State, so its other
 * holders see the restored values. The restorables are told after the state is copied or written
 * back.
 */
#pragma once

#include "playback/IRestorable.h"
#include "playback/State.h"

#include <memory>
#include <string>
#include <vector>

namespace story {

// Keeps a copy of the play state, made at each checkpoint.
class Snapshoter {
public:
    Snapshoter(std::shared_ptr<State> state, std::vector<std::shared_ptr<IRestorable>> restorable)
        : state(std::move(state)), restorable(std::move(restorable)) {}

    void MakeSnapshot();
    void Restore();
    bool HasSnapshot() const { return hasSnapshot; }
    // Empty until the first MakeSnapshot.
    const std::string& Snapshot() const { return snapshot; }

private:
    std::shared_ptr<State> state;
    std::vector<std::shared_ptr<IRestorable>> restorable;
    bool hasSnapshot = false;
    std::string snapshot;
};

} // namespace story
