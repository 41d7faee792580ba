#pragma once

#include "coloring/PageMetadata.h"
#include "progress/PageID.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AssetLoader;
class TaskPool;
}
namespace painting {
class PageData;
}

namespace coloring {

// The paint book: every page in album order with what is known of it without
// loading it. Pages are loaded on demand through the asset loader; every load
// that delivers a page holds it until it is given back with Return.
class Book {
public:
    using PageCallback = std::function<void(std::shared_ptr<painting::PageData>)>;

    Book() = default;
    explicit Book(std::vector<PageMetadata> pageMetas, std::shared_ptr<engine::AssetLoader> loader = nullptr)
        : m_pageMetas(std::move(pageMetas)), loader_(std::move(loader)) {}

    // Reads a book file ({"pages":[{"asset","blobCount","unlockLevel","rewarded"}]});
    // faults are ContentErrors naming the file and the place.
    static std::vector<PageMetadata> ReadFile(const std::filesystem::path& file);
    // Teaches the loader to read pages by asset key from the baked page folders
    // under `pagesFolder` (one folder per key).
    // With a pool, each page's images are decoded and prepared side by side.
    static void AddPageReader(engine::AssetLoader& loader, const std::filesystem::path& pagesFolder,
                              std::shared_ptr<engine::TaskPool> pool = nullptr);
    // True for keys that name one folder: letters, digits, '_' and '-'.
    static bool IsValidAssetKey(const std::string& key);

    void SetLoader(std::shared_ptr<engine::AssetLoader> loader) { loader_ = std::move(loader); }

    int PageCount() const { return static_cast<int>(m_pageMetas.size()); }
    int RewardPageCount() const;
    std::vector<app::PageID> GetPageIDs() const;
    std::vector<app::PageID> GetFreePageIDs() const;
    // An id outside the book fails with ArgumentOutOfRangeError.
    const PageMetadata& GetPageMetadata(app::PageID id) const;
    bool IsRewarded(app::PageID id) const { return GetPageMetadata(id).IsRewarded(); }
    int CountUnlockedPagesAt(int level) const;

    // A page already loaded is handed over at once (with one more hold); any
    // other arrives in a later frame. A page that cannot be read arrives as nothing.
    void LoadPageData(app::PageID id, PageCallback callback);
    // Gives back one hold of the page when it is loaded; else does nothing.
    void Return(app::PageID id);
    void Return(const std::shared_ptr<const painting::PageData>& page);

private:
    std::vector<PageMetadata> m_pageMetas;
    std::shared_ptr<engine::AssetLoader> loader_;
};

} // namespace coloring
