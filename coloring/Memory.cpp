/*
 * Turns a page's stored text into a PageProgress and back, going through the settings store. Load
 * checks the text before building from it, because the PageProgress constructor takes a string
 * unchecked; Save writes under the same key.
 */
#include "coloring/Memory.h"

#include "coloring/Book.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace coloring {

Memory::Memory(std::shared_ptr<const Book> book_, std::shared_ptr<engine::ISettingsStore> store_)
    : book(std::move(book_)), store(std::move(store_)) {}

PageProgress Memory::Load(app::PageID id) const {
    return Load(id, book->GetPageMetadata(id).BlobCount());
}

PageProgress Memory::Load(app::PageID id, int blobCount) const {
    const auto key = Key(id);
    // A page without a stored value is normal, so it returns clean without an error being logged.
    if (!store->HasKey(key)) return PageProgress(blobCount);
    auto text = store->GetString(key);
    if (static_cast<int>(text.size()) != blobCount || !PageProgress::IsWellFormed(text)) {
        engine::Log::Host().error("Stored progress {} = \"{}\" does not fit a page of {} regions; the page opens clean", key, text, blobCount);
        return PageProgress(blobCount);
    }
    return PageProgress(std::move(text));
}

void Memory::Save(app::PageID id, const PageProgress& progress) {
    store->SetString(Key(id), progress.ToString());
}

} // namespace coloring
