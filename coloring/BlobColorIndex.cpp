/*
 * Sorts the blob colours once in the constructor, then answers each lookup from a narrow slice of
 * that list.
 */
#include "coloring/BlobColorIndex.h"

#include "painting/Utility.h"

#include <algorithm>

namespace coloring {

BlobColorIndex::BlobColorIndex(const std::vector<engine::Color>& blobColors) {
    byRed_.reserve(blobColors.size());
    for (std::size_t i = 0; i < blobColors.size(); ++i) byRed_.push_back({blobColors[i].r, static_cast<int>(i), blobColors[i]});
    std::sort(byRed_.begin(), byRed_.end(), [](const Entry& a, const Entry& b) { return a.red < b.red || (a.red == b.red && a.blobIndex < b.blobIndex); });
}

std::optional<int> BlobColorIndex::Find(const engine::Color& color) const {
    const float reach = painting::Utility::ComparisonAccuracy;
    auto it = std::lower_bound(byRed_.begin(), byRed_.end(), color.r - reach, [](const Entry& e, float red) { return e.red < red; });
    std::optional<int> best;
    for (; it != byRed_.end() && it->red <= color.r + reach; ++it) {
        // Entries come in order of red, not of index, so the scan goes through the whole window:
        // matches with indices 7 and then 2 give 2.
        if (painting::Utility::Compare(color, it->color) && (!best || it->blobIndex < *best)) best = it->blobIndex;
    }
    return best;
}

} // namespace coloring
