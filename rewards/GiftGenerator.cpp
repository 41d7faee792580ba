/*
 * Picks a random page to give away among the book's free pages, leaving out those the user's
 * progress lists as opened gifts.
 */
#include "rewards/GiftGenerator.h"

#include "coloring/Book.h"
#include "engine/core/Errors.h"
#include "progress/IStoreUserProgress.h"

#include <algorithm>

namespace rewards {

GiftGenerator::GiftGenerator(std::shared_ptr<const coloring::Book> book_, engine::Ref<app::IStoreUserProgress> userProgress_,
                             std::shared_ptr<const DailyGiftsConfig> config_)
    : book(std::move(book_)), userProgress(std::move(userProgress_)), config(std::move(config_)) {}

bool GiftGenerator::IsGifted(app::PageID id) const {
    const auto& gifts = userProgress->OpenedGifts();
    return std::find(gifts.begin(), gifts.end(), id) != gifts.end();
}

// Ignores the range of the single gift: with a range of 3 and the first three free pages gifted, a
// fourth makes this true while Candidates is empty.
bool GiftGenerator::CanGenerate() const {
    const auto free = book->GetFreePageIDs();
    return std::any_of(free.begin(), free.end(), [this](app::PageID id) { return !IsGifted(id); });
}

std::vector<app::PageID> GiftGenerator::Candidates(int index) const {
    const auto free = book->GetFreePageIDs();
    const auto range = static_cast<std::size_t>(std::max(0, config->Entry(index).MaxPage()));
    std::vector<app::PageID> candidates;
    // The range counts gifted pages too: free pages 4, 7, 9, 12 with a range of 3 and 7 gifted
    // give 4 and 9, not 12.
    for (std::size_t i = 0; i < free.size() && i < range; ++i) {
        if (!IsGifted(free[i])) candidates.push_back(free[i]);
    }
    return candidates;
}

app::PageID GiftGenerator::Generate(int index) {
    const auto candidates = Candidates(index);
    if (candidates.empty()) throw engine::InvalidOperationError("No page is left to give as gift " + std::to_string(index));
    // Both bounds are inclusive; the check above keeps size() - 1 from wrapping around.
    std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
    return candidates[pick(random)];
}

} // namespace rewards
