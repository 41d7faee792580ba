#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <deque>
#include <memory>
#include <vector>

namespace coloring {
class Book;
class Memory;
} // namespace coloring
namespace painting {
class PageData;
}

namespace album {

class LevelButton;
class PreviewCache;

// Fills the album's buttons with previews one page at a time, in a routine of
// the album spread over frames: finished pages show their artwork, untouched
// ones their outlines, pages in progress the snapshot of the cache.
class PreviewBuilder {
public:
    PreviewBuilder(std::shared_ptr<coloring::Book> book, std::shared_ptr<const coloring::Memory> memory, engine::Component& routineOwner,
                   std::shared_ptr<PreviewCache> previewCache);
    PreviewBuilder(const PreviewBuilder&) = delete;
    PreviewBuilder& operator=(const PreviewBuilder&) = delete;
    ~PreviewBuilder();

    void Enqueue(LevelButton& button);
    void Enqueue(const std::vector<LevelButton*>& buttons);
    // Painted next, before the rest of the queue.
    void EnqueuePrioritized(LevelButton& button);
    bool IsRunning() const { return runningRoutine.IsRunning(); }
    // Starts building when the queue holds buttons and the album is showing.
    void Resume();
    void Dispose();

private:
    static void Blank(LevelButton& button);
    engine::Routine BuildPreviews();
    engine::Routine Paint(engine::Ref<LevelButton> button);

    std::shared_ptr<coloring::Book> book;
    std::shared_ptr<const coloring::Memory> memory;
    engine::Ref<engine::Component> routineOwner;
    std::shared_ptr<PreviewCache> previewCache;
    std::deque<engine::Ref<LevelButton>> repaintQueue;
    engine::RoutineHandle runningRoutine;
    std::shared_ptr<painting::PageData> currentPage;
};

} // namespace album
