/*
 * Holds the painted flags of one page and the counts derived from them. SetTarget loads the flags
 * through Memory, and RecalculateMaps walks the palette to build the counts and lookup tables, all
 * keyed by one running blob index. TrackPaint sets a flag, saves, and lowers the counts, which may
 * raise the completion events. The queries read the same flags and tables, so SetTarget has to
 * come first.
 */
#include "coloring/ProgressTracker.h"

#include "coloring/Memory.h"
#include "engine/core/Errors.h"
#include "painting/PageData.h"
#include "painting/Utility.h"

namespace coloring {

ProgressTracker::ProgressTracker(std::shared_ptr<Memory> memory_) : memory(std::move(memory_)) {}

void ProgressTracker::SetTarget(app::PageID id, std::shared_ptr<const painting::PageData> data) {
    pageID = id;
    page = std::move(data);
    Load();
}

// Without a page this asks for zero blobs and the tables stay empty, so groupsLeft is 0 and
// IsCompleted returns true.
void ProgressTracker::Load() {
    progress = memory->Load(pageID, page ? page->BlobCount() : 0);
    RecalculateMaps();
}

void ProgressTracker::Save() {
    memory->Save(pageID, progress);
}

void ProgressTracker::Clear() {
    blobsLeft.clear();
    groupsLeft = 0;
    blobToBlobGroup.clear();
    groupFirstBlob.clear();
    blobIndices = BlobColorIndex();
}

// Rebuilds every table from the page and the flags. A blob's index is its position across the
// whole palette: groups of 2 and 3 blobs give groupFirstBlob {0, 2} and blobToBlobGroup {0, 0, 1,
// 1, 1}. If blobs 0 and 1 are painted, blobsLeft is {0, 3} and groupsLeft is 1. A throw from the
// duplicate check leaves the tables cleared.
void ProgressTracker::RecalculateMaps() {
    Clear();
    if (!page) return;
    const auto colors = page->AllBlobColors();
    // Mask colours must be told apart; a duplicate is an authoring fault.
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Each colour is compared with those before it, so 4 colours take 6 comparisons and the
        // cost grows with the square of the blob count.
        for (std::size_t j = 0; j < i; ++j) {
            if (painting::Utility::Compare(colors[i], colors[j])) throw engine::DuplicateKeyError(painting::Utility::ToString(colors[i]));
        }
    }
    blobIndices = BlobColorIndex(colors);
    const auto& palette = page->Palette();
    blobsLeft.assign(palette.size(), 0);
    int index = 0;
    for (std::size_t g = 0; g < palette.size(); ++g) {
        groupFirstBlob.push_back(index);
        for (std::size_t b = 0; b < palette[g].Blobs().size(); ++b, ++index) {
            blobToBlobGroup.push_back(static_cast<int>(g));
            // The flags share the running index, so progress must cover every blob in the palette.
            if (!progress[index]) ++blobsLeft[g];
        }
        // A group without blobs never adds to groupsLeft and so counts as complete from the start.
        if (blobsLeft[g] > 0) ++groupsLeft;
    }
}

std::optional<int> ProgressTracker::FindBlobIndex(const engine::Color& color) const {
    return blobIndices.Find(color);
}

// The same lookup as FindBlobIndex; the difference is that a miss throws instead of returning an
// empty optional.
int ProgressTracker::FindApproximate(const engine::Color& color) const {
    if (auto index = FindBlobIndex(color)) return *index;
    throw engine::KeyNotFoundError(painting::Utility::ToString(color));
}

int ProgressTracker::GroupOf(int blobIndex) const {
    if (blobIndex < 0 || blobIndex >= static_cast<int>(blobToBlobGroup.size())) {
        throw engine::KeyNotFoundError("blob " + std::to_string(blobIndex));
    }
    return blobToBlobGroup[static_cast<std::size_t>(blobIndex)];
}

void ProgressTracker::TrackPaint(const engine::Color& color) {
    TrackPaint(FindApproximate(color));
}

void ProgressTracker::TrackPaint(int blobIndex) {
    // The group is looked up before anything is written, so an index out of range throws with the
    // flags and the stored progress unchanged.
    const int group = GroupOf(blobIndex);
    progress.SetState(blobIndex, true);
    // Saving comes before the counts move, so completion handlers run after the paint has been
    // handed to Memory.
    Save();
    DecrementGroup(group);
}

void ProgressTracker::DecrementGroup(int group) {
    auto& left = blobsLeft[static_cast<std::size_t>(group)];
    // A count already at 0 stays there and raises nothing, so a group lowers groupsLeft at most
    // once between rebuilds.
    if (left > 0) {
        --left;
        CheckGroupCompletion(group);
    }
}

void ProgressTracker::CheckGroupCompletion(int group) {
    if (blobsLeft[static_cast<std::size_t>(group)] > 0) return;
    // Lowered before the event, so a handler that calls CountCompletedGroups already finds this
    // group included. TutorialTracker depends on that order.
    --groupsLeft;
    GroupCompleted.Raise(group);
    CheckPageCompletion();
}

void ProgressTracker::CheckPageCompletion() {
    if (groupsLeft == 0) PageCompleted.Raise();
}

int ProgressTracker::GetFirstNotCompleted() const {
    for (int i = 0; i < static_cast<int>(blobToBlobGroup.size()); ++i) {
        if (!progress[i]) return blobToBlobGroup[static_cast<std::size_t>(i)];
    }
    throw engine::InvalidOperationError("Sequence contains no matching element");
}

const painting::Blob* ProgressTracker::GetFirstNotCompletedBlob() const {
    if (!page) return nullptr;
    for (int i = 0; i < static_cast<int>(blobToBlobGroup.size()); ++i) {
        if (!progress[i]) return GetFirstNotCompletedBlob(blobToBlobGroup[static_cast<std::size_t>(i)]);
    }
    return nullptr;
}

// Turns a position within the group into a page-wide index: with first = 2, the group's second
// blob (b = 1) reads progress[3]. The result points into the page's palette, so it is good only
// while that page lives.
const painting::Blob* ProgressTracker::GetFirstNotCompletedBlob(int group) const {
    if (!page || group < 0 || group >= static_cast<int>(groupFirstBlob.size())) return nullptr;
    const auto& blobs = page->Palette()[static_cast<std::size_t>(group)].Blobs();
    const int first = groupFirstBlob[static_cast<std::size_t>(group)];
    for (std::size_t b = 0; b < blobs.size(); ++b) {
        if (!progress[first + static_cast<int>(b)]) return &blobs[b];
    }
    return nullptr;
}

// Returns a fraction from 0 to 1: 4 blobs with 1 left give 0.75. An unknown or empty group has 0
// left and returns 1 early, which also keeps the division away from a zero total.
float ProgressTracker::GetGroupCompletionPercent(int group) const {
    const int left = BlobsLeft(group);
    if (left <= 0) return 1.0f;
    const auto total = static_cast<float>(page->Palette()[static_cast<std::size_t>(group)].Blobs().size());
    return (total - static_cast<float>(left)) / total;
}

std::vector<engine::Color> ProgressTracker::GetColoredBlobs() const {
    std::vector<engine::Color> colors;
    if (!page) return colors;
    int index = 0;
    for (const auto& group : page->Palette()) {
        for (const auto& blob : group.Blobs()) {
            if (index < progress.Count() && progress[index]) colors.push_back(blob.MaskColor());
            // Advances for unpainted blobs too, or the flags would drift away from the palette
            // order.
            ++index;
        }
    }
    return colors;
}

int ProgressTracker::BlobsLeft(int group) const {
    if (group < 0 || group >= static_cast<int>(blobsLeft.size())) return 0;
    return blobsLeft[static_cast<std::size_t>(group)];
}

int ProgressTracker::CountCompletedGroups() const {
    const int paletteSize = page ? static_cast<int>(page->Palette().size()) : 0;
    return paletteSize - groupsLeft;
}

// Keeps the blob count, stores the cleared flags and rebuilds the tables. No completion event is
// raised on this path.
void ProgressTracker::ResetProgress() {
    progress = PageProgress(progress.Count());
    Save();
    RecalculateMaps();
}

} // namespace coloring
