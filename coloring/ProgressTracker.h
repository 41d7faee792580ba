#pragma once

#include "coloring/BlobColorIndex.h"
#include "coloring/PageProgress.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "progress/PageID.h"

#include <memory>
#include <optional>
#include <vector>

namespace painting {
class Blob;
class PageData;
} // namespace painting

namespace coloring {

class Memory;

// The bookkeeping of the page being coloured: which regions are painted, how
// many each number still has, which numbers and whether the page are complete.
// Numbers are named by their palette index, regions by their blob index or by a
// mask colour (resolved by the colour-identity rule). Every painted region is
// stored at once.
class ProgressTracker {
public:
    explicit ProgressTracker(std::shared_ptr<Memory> memory);

    // The last region of a number was painted (its palette index).
    engine::Event<int> GroupCompleted;
    // The last region of the page was painted; raised after GroupCompleted.
    engine::Event<> PageCompleted;

    void SetTarget(app::PageID id, std::shared_ptr<const painting::PageData> data);

    // Marks the region painted, saves, then raises the completion events.
    // A colour that names no blob fails with KeyNotFoundError.
    void TrackPaint(const engine::Color& color);
    void TrackPaint(int blobIndex);

    // The number of the first clean region in blob-index order; fails with
    // InvalidOperationError on a completed page.
    int GetFirstNotCompleted() const;
    const painting::Blob* GetFirstNotCompletedBlob() const;
    const painting::Blob* GetFirstNotCompletedBlob(int group) const;
    float GetGroupCompletionPercent(int group) const;

    // The blob a colour names, if any; O(log n) on the page's colour index.
    std::optional<int> FindBlobIndex(const engine::Color& color) const;
    // Fails with KeyNotFoundError when no blob matches.
    int FindApproximate(const engine::Color& color) const;
    bool IsColored(const engine::Color& color) const { return IsColored(FindApproximate(color)); }
    bool IsColored(int blobIndex) const { return progress[blobIndex]; }
    bool IsClean(const engine::Color& color) const { return !IsColored(color); }
    bool IsClean(int blobIndex) const { return !IsColored(blobIndex); }
    // The palette index owning a blob.
    int GroupOf(int blobIndex) const;

    std::vector<engine::Color> GetColoredBlobs() const;
    int BlobsLeft(int group) const;
    int CountCompletedGroups() const;
    bool IsCompleted() const { return groupsLeft == 0; }

    void ResetProgress();
    // Forgets the counts (page and progress stay): every number reads complete.
    void Clear();

    const std::shared_ptr<const painting::PageData>& Page() const { return page; }
    app::PageID PageID() const { return pageID; }
    const PageProgress& Progress() const { return progress; }

private:
    void Load();
    void Save();
    void RecalculateMaps();
    void DecrementGroup(int group);
    void CheckGroupCompletion(int group);
    void CheckPageCompletion();

    std::shared_ptr<Memory> memory;
    std::shared_ptr<const painting::PageData> page;
    app::PageID pageID;
    PageProgress progress;
    // Unpainted regions of each number; 0 for a number without an entry.
    std::vector<int> blobsLeft;
    int groupsLeft = 0;
    std::vector<int> blobToBlobGroup;
    std::vector<int> groupFirstBlob;
    BlobColorIndex blobIndices;
};

} // namespace coloring
