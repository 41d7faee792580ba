#pragma once

#include "engine/core/Object.h"
#include "engine/core/Event.h"

#include <memory>

namespace app {
class IStoreUserProgress;
}

namespace coloring {

class ProgressTracker;

// The coloring tutorial runs until the player has finished three numbers on
// one page; then the stored flag ends it for good.
class TutorialTracker {
public:
    static constexpr int GroupsToCompleteTutorial = 3;

    // Subscribe it after the coloring controller, whose handler runs first.
    TutorialTracker(engine::Ref<app::IStoreUserProgress> userProgress, ProgressTracker& progressTracker);

    bool TutorialCompleted() const;
    int BlobsLeftToCompleteTutorial() const;

private:
    void OnGroupCompleted();

    engine::Ref<app::IStoreUserProgress> userProgress;
    ProgressTracker* progressTracker;
    engine::Subscription groupCompleted;
};

} // namespace coloring
