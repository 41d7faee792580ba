/*
 * Sets the stored tutorial flag once enough groups of the tracked page are complete, checking on
 * each GroupCompleted event.
 */
#include "coloring/TutorialTracker.h"

#include "coloring/ProgressTracker.h"
#include "progress/IStoreUserProgress.h"

namespace coloring {

TutorialTracker::TutorialTracker(engine::Ref<app::IStoreUserProgress> userProgress_, ProgressTracker& tracker)
    : userProgress(std::move(userProgress_)), progressTracker(&tracker) {
    groupCompleted = tracker.GroupCompleted.Subscribe([this](int) { OnGroupCompleted(); });
}

bool TutorialTracker::TutorialCompleted() const {
    return !userProgress || userProgress->ColoringTutorialCompleted();
}

int TutorialTracker::BlobsLeftToCompleteTutorial() const {
    if (TutorialCompleted()) return 0;
    // Counts groups, not blobs: 1 completed group leaves 2. With 5 completed it returns -2, so
    // callers must allow for negative values.
    return GroupsToCompleteTutorial - progressTracker->CountCompletedGroups();
}

void TutorialTracker::OnGroupCompleted() {
    // TutorialCompleted returns true for a null userProgress, so the write is reached only when
    // there is a store.
    if (!TutorialCompleted() && BlobsLeftToCompleteTutorial() <= 0) userProgress->ColoringTutorialCompleted(true);
}

} // namespace coloring
