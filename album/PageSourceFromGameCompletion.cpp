/*
 * Opens the whole album at once when the game is completed, and reads from the book which pages
 * are reward pages.
 */
#include "album/PageSourceFromGameCompletion.h"

#include "coloring/Book.h"
#include "progress/IStoreUserProgress.h"

namespace album {

PageSourceFromGameCompletion::PageSourceFromGameCompletion(std::shared_ptr<const coloring::Book> book_,
                                                           engine::Ref<app::IStoreUserProgress> userProgress_)
    : book(std::move(book_)), userProgress(std::move(userProgress_)) {}

// A reward page answers true even before completion, since its lock is told separately by
// IsRewarded.
bool PageSourceFromGameCompletion::IsUnlocked(app::PageID id) { return userProgress->GameCompleted() || book->GetPageMetadata(id).IsRewarded(); }

bool PageSourceFromGameCompletion::IsRewarded(app::PageID id) { return book->GetPageMetadata(id).IsRewarded(); }

} // namespace album
