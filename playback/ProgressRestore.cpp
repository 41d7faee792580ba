/*
 * Stores and restores the choice counter per marker, keyed by the marker's address.
 */
#include "playback/ProgressRestore.h"

#include "progress/ILevelListener.h"

namespace story {

// emplace keeps an existing entry, so saving a marker again changes nothing.
void ProgressRestore::Save(const SnapshotMarker& marker) { savedStates.emplace(&marker, StateSave{state->CurrentChoice}); }

void ProgressRestore::Load(const SnapshotMarker& marker) {
    auto it = savedStates.find(&marker);
    if (it == savedStates.end()) return;
    state->CurrentChoice = it->second.ChoiceIndex;
    listener->OnChoiceReset(state->CurrentChoice);
}

} // namespace story
