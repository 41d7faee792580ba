/*
 * Compares the player's story progress with the level set for the page in the book.
 */
#include "album/PageSourceFromLevels.h"

#include "coloring/Book.h"
#include "progress/IStoreUserProgress.h"

namespace album {

PageSourceFromLevels::PageSourceFromLevels(std::shared_ptr<const coloring::Book> book_, engine::Ref<app::IStoreUserProgress> userProgress_)
    : book(std::move(book_)), userProgress(std::move(userProgress_)) {}

bool PageSourceFromLevels::IsUnlocked(app::PageID id) {
    const auto& meta = book->GetPageMetadata(id);
    // The bound is inclusive: with UnlockedAfter 12, a last unlocked index of 12 opens the page
    // and 11 does not. Reward pages pass whatever the level.
    return userProgress->GetLastUnlocked(story::Story::None).Index() >= meta.UnlockedAfter() || meta.IsRewarded();
}

bool PageSourceFromLevels::IsRewarded(app::PageID id) { return book->GetPageMetadata(id).IsRewarded(); }

UnlockText PageSourceFromLevels::GetUnlockText(app::PageID id) {
    return {UNLOCK_TEXT, {std::to_string(book->GetPageMetadata(id).UnlockedAfter())}};
}

} // namespace album
