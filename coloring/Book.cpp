/*
 * Reads the book's page list from JSON and serves page data through a shared asset loader. A
 * page's id is its index in the list, and its asset key is both the loader key and the folder
 * name. ReadFile supplies the metadata and AddPageReader connects keys to folders; LoadPageData
 * and Return then take and give back holds on the loaded pages.
 */
#include "coloring/Book.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/JsonDocument.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "painting/PageData.h"
#include "painting/PageFile.h"

#include <algorithm>

namespace coloring {

std::vector<PageMetadata> Book::ReadFile(const std::filesystem::path& file) {
    const auto doc = engine::JsonDocument::Load(file);
    const auto root = doc->Root();
    root.AllowOnly({"pages"});
    std::vector<PageMetadata> metas;
    for (const auto& page : root["pages"].Items()) {
        // An unknown field is refused, so a misspelt "rewarded" cannot quietly fall back to false.
        page.AllowOnly({"asset", "blobCount", "unlockLevel", "rewarded"});
        const auto asset = page["asset"];
        const std::string key = asset.AsString();
        // The key names a folder next to the book; it must not reach outside it.
        if (!IsValidAssetKey(key)) asset.Fail("expected a page name of letters, digits, '_' and '-', found \"" + key + "\"");
        const auto count = page["blobCount"];
        if (count.AsInt() < 0) count.Fail("expected a region count of 0 or more");
        metas.emplace_back(key, count.AsInt(), page.Int("unlockLevel", 0), page.Bool("rewarded", false));
    }
    return metas;
}

bool Book::IsValidAssetKey(const std::string& key) {
    if (key.empty()) return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

void Book::AddPageReader(engine::AssetLoader& loader, const std::filesystem::path& pagesFolder, std::shared_ptr<engine::TaskPool> pool) {
    // The reader holds its own reference to the pool, which therefore lives as long as the reader;
    // PageFile::Read gets a plain pointer, null when there is no pool.
    loader.AddReader<painting::PageData>([pagesFolder, pool](const std::string& key) -> std::shared_ptr<painting::PageData> {
        // Checked again here, because a key given to the loader need not come from a book file.
        if (!IsValidAssetKey(key)) throw engine::ContentError(pagesFolder.string(), key, "is not a page name");
        return painting::PageFile::Read(pagesFolder / key, pool.get());
    });
}

int Book::RewardPageCount() const {
    return static_cast<int>(std::count_if(m_pageMetas.begin(), m_pageMetas.end(), [](const PageMetadata& m) { return m.IsRewarded(); }));
}

std::vector<app::PageID> Book::GetPageIDs() const {
    std::vector<app::PageID> ids;
    ids.reserve(m_pageMetas.size());
    for (int i = 0; i < PageCount(); ++i) ids.emplace_back(i);
    return ids;
}

std::vector<app::PageID> Book::GetFreePageIDs() const {
    std::vector<app::PageID> ids;
    for (const auto id : GetPageIDs()) {
        if (!IsRewarded(id)) ids.push_back(id);
    }
    return ids;
}

const PageMetadata& Book::GetPageMetadata(app::PageID id) const {
    if (id.Index() < 0 || id.Index() >= PageCount()) {
        throw engine::ArgumentOutOfRangeError("id", "Page " + id.ToString() + " is not in the book of " + std::to_string(PageCount()));
    }
    return m_pageMetas[static_cast<std::size_t>(id.Index())];
}

// Rewarded pages are left out whatever their level: with free pages unlocking at 0, 3 and 5, level
// 3 counts two.
int Book::CountUnlockedPagesAt(int level) const {
    return static_cast<int>(std::count_if(m_pageMetas.begin(), m_pageMetas.end(),
                                          [level](const PageMetadata& m) { return !m.IsRewarded() && m.UnlockedAfter() <= level; }));
}

void Book::LoadPageData(app::PageID id, PageCallback callback) {
    const auto& key = GetPageMetadata(id).PageReference();
    if (!loader_) {
        engine::Log::Host().error("The page \"{}\" cannot be loaded: the book has no asset loader", key);
        if (callback) callback(nullptr);
        return;
    }
    // A successful Acquire calls back before this method returns, so callers must be ready for the
    // callback during the call.
    if (auto page = loader_->Acquire<painting::PageData>(key)) {
        if (callback) callback(std::move(page));
        return;
    }
    loader_->Load<painting::PageData>(key, std::move(callback));
}

// With a loader set, an id outside the book throws here too; without one the id is not even looked
// at.
void Book::Return(app::PageID id) {
    if (loader_) loader_->Release<painting::PageData>(GetPageMetadata(id).PageReference());
}

void Book::Return(const std::shared_ptr<const painting::PageData>& page) {
    if (loader_ && page) loader_->Release(page);
}

} // namespace coloring
