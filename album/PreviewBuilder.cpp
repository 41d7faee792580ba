/*
 * Paints album buttons from a queue, in a single routine run by the album component. Enqueue adds
 * buttons and Resume starts the routine if it is not yet running; BuildPreviews then takes them
 * one by one, and Paint gets the page and picks the images. Buttons are held by Ref and looked up
 * again after a wait, since they can be gone while queued or loading.
 */
#include "album/PreviewBuilder.h"

#include "album/LevelButton.h"
#include "album/PreviewCache.h"
#include "coloring/Book.h"
#include "coloring/Memory.h"
#include "engine/core/Log.h"
#include "painting/PageData.h"

namespace album {

PreviewBuilder::PreviewBuilder(std::shared_ptr<coloring::Book> book_, std::shared_ptr<const coloring::Memory> memory_, engine::Component& owner,
                               std::shared_ptr<PreviewCache> previewCache_)
    : book(std::move(book_)), memory(std::move(memory_)), routineOwner(&owner), previewCache(std::move(previewCache_)) {}

PreviewBuilder::~PreviewBuilder() { Dispose(); }

void PreviewBuilder::Dispose() {
    // The routine works on members of this object, so it has to stop before they are destroyed.
    if (auto* owner = routineOwner.Get()) owner->StopRoutine(runningRoutine);
    runningRoutine = {};
    repaintQueue.clear();
}

void PreviewBuilder::Blank(LevelButton& button) {
    // A button that already has its page keeps its old picture until it is repainted.
    if (!button.PageData) button.SetPreview(nullptr, nullptr);
}

void PreviewBuilder::Enqueue(LevelButton& button) {
    Blank(button);
    repaintQueue.emplace_back(&button);
    Resume();
}

void PreviewBuilder::Enqueue(const std::vector<LevelButton*>& buttons) {
    for (auto* button : buttons) {
        Blank(*button);
        repaintQueue.emplace_back(button);
    }
    Resume();
}

void PreviewBuilder::EnqueuePrioritized(LevelButton& button) {
    // With A and B waiting, adding C gives C, A, B; a button being painted has already left the
    // queue and is finished first.
    repaintQueue.emplace_front(&button);
    Resume();
}

void PreviewBuilder::Resume() {
    // A running routine checks the queue after each button, so it picks up new entries without a
    // second routine.
    if (runningRoutine.IsRunning()) return;
    auto* owner = routineOwner.Get();
    // The queue is kept when the album is not showing, and waits for the next Resume.
    if (!owner || !owner->IsActiveAndEnabled()) return;
    runningRoutine = owner->StartRoutine(BuildPreviews());
}

engine::Routine PreviewBuilder::BuildPreviews() {
    while (!repaintQueue.empty()) {
        auto button = repaintQueue.front();
        repaintQueue.pop_front();
        if (button.Get()) co_await Paint(button);
    }
}

engine::Routine PreviewBuilder::Paint(engine::Ref<LevelButton> buttonRef) {
    auto* button = buttonRef.Get();
    const app::PageID id = button->PageID;
    const auto progress = memory->Load(id);
    if (button->PageData) {
        currentPage = button->PageData;
    } else {
        currentPage = nullptr;
        // The loader may call back later than this routine lives; the state it fills is shared.
        auto arrived = std::make_shared<bool>(false);
        auto page = std::make_shared<std::shared_ptr<painting::PageData>>();
        book->LoadPageData(id, [arrived, page, buttonRef, bookRef = book, id](std::shared_ptr<painting::PageData> loaded) {
            *page = loaded;
            *arrived = true;
            if (auto* b = buttonRef.Get()) b->PageData = std::move(loaded);
            // A button gone meanwhile cannot return its hold on the page any more.
            else if (loaded) bookRef->Return(id);
        });
        auto done = [arrived] { return *arrived; };
        co_await engine::WaitUntil(done);
        // The pointer from before the wait may be stale, so it is fetched again.
        button = buttonRef.Get();
        if (!button) co_return;
        currentPage = *page;
        if (!currentPage) {
            // A page that cannot be loaded is skipped, so the others still get their previews.
            engine::Log::Host().error("Page {} could not be loaded for its album preview", id.ToString());
            co_return;
        }
    }
    if (progress.IsFinished()) {
        button->SetPreview(currentPage->MainTexture(), currentPage->LineTexture());
    } else if (progress.IsUntouched() || !previewCache->HasCachedPreview(id)) {
        button->SetPreview(nullptr, currentPage->LineTexture());
    } else {
        auto cached = previewCache->GetCachedPreview(id);
        // HasCachedPreview looks only for files, so both images can still be empty when the files
        // cannot be read; the outlines then stand in.
        if (cached.MainTexture || cached.LineTexture) button->SetPreview(cached.MainTexture, cached.LineTexture);
        else button->SetPreview(nullptr, currentPage->LineTexture());
    }
}

} // namespace album
