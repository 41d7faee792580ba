#pragma once

#include "coloring/PageProgress.h"
#include "progress/PageID.h"

#include <memory>
#include <string>

namespace engine {
class ISettingsStore;
}

namespace coloring {

class Book;

// The stored painting progress of every page: "PageProgress_{index}" holds one
// '0' or '1' per region in blob-index order. A page never stored reads as clean.
class Memory {
public:
    static constexpr const char* KEY_PREFIX = "PageProgress_";

    Memory(std::shared_ptr<const Book> book, std::shared_ptr<engine::ISettingsStore> store);

    static std::string Key(app::PageID id) { return KEY_PREFIX + id.ToString(); }

    // The region count comes from the book.
    PageProgress Load(app::PageID id) const;
    // A stored value that does not fit a page of `blobCount` regions (another
    // length, or characters other than '0' and '1') is reported and read as
    // clean; it stays stored until the next save replaces it. Loading never writes.
    PageProgress Load(app::PageID id, int blobCount) const;
    void Save(app::PageID id, const PageProgress& progress);

private:
    std::shared_ptr<const Book> book;
    std::shared_ptr<engine::ISettingsStore> store;
};

} // namespace coloring
