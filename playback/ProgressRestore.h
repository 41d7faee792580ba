#pragma once

#include "playback/State.h"

#include <map>
#include <memory>

namespace app {
class ILevelListener;
}

namespace story {

class SnapshotMarker;

// Remembers the choice counter at each snapshot marker the first time it is
// passed, and puts it back on every later pass.
class ProgressRestore {
public:
    struct StateSave {
        int ChoiceIndex = 0;
    };

    ProgressRestore(std::shared_ptr<State> state, std::shared_ptr<app::ILevelListener> listener)
        : state(std::move(state)), listener(std::move(listener)) {}

    bool HasSave(const SnapshotMarker& marker) const { return savedStates.count(&marker) > 0; }
    void Save(const SnapshotMarker& marker);
    void Load(const SnapshotMarker& marker);

private:
    std::shared_ptr<State> state;
    std::shared_ptr<app::ILevelListener> listener;
    std::map<const SnapshotMarker*, StateSave> savedStates;
};

} // namespace story
