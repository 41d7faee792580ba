/*
 * Adds a lasting record to another page source, so a page it has once reported open stays open.
 */
#include "album/PageSourceMemory.h"

#include "progress/IStoreUserProgress.h"

#include <algorithm>

namespace album {

bool PageSourceMemory::Memory::IsUnlocked(app::PageID id) const {
    const auto& gifts = userProgress->OpenedGifts();
    return std::find(gifts.begin(), gifts.end(), id) != gifts.end();
}

void PageSourceMemory::Memory::SetUnlocked(app::PageID id) { userProgress->OpenGift(id); }

PageSourceMemory::PageSourceMemory(std::shared_ptr<IPageSource> source_, Memory memory_) : source(std::move(source_)), memory(std::move(memory_)) {}

bool PageSourceMemory::IsUnlocked(app::PageID id) {
    const bool remembered = memory.IsUnlocked(id);
    const bool now = source->IsUnlocked(id);
    // Written only on the first sighting, so a page already in the gifts is not added again;
    // remembered true with now false still answers unlocked below.
    if (now && !remembered) {
        memory.SetUnlocked(id);
        return true;
    }
    return remembered || now;
}

} // namespace album
