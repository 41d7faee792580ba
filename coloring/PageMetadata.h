#pragma once

#include <string>

namespace coloring {

// What the book knows of a page without loading it: the asset that holds it,
// its region count, the level from which it is unlocked, and whether it is a
// reward page (outside the free set).
class PageMetadata {
public:
    PageMetadata() = default;
    explicit PageMetadata(std::string assetKey) : m_assetReference(std::move(assetKey)) {}
    PageMetadata(std::string assetKey, int blobCount, int unlockLevel, bool rewarded)
        : m_assetReference(std::move(assetKey)), m_blobCount(blobCount), m_unlockLevel(unlockLevel), m_rewarded(rewarded) {}

    // The asset key of the page's data.
    const std::string& PageReference() const { return m_assetReference; }
    int BlobCount() const { return m_blobCount; }
    int UnlockedAfter() const { return m_unlockLevel; }
    bool IsRewarded() const { return m_rewarded; }

private:
    std::string m_assetReference;
    int m_blobCount = 0;
    int m_unlockLevel = 0;
    bool m_rewarded = false;
};

} // namespace coloring
