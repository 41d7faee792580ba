/*
 * Reduces weighted colours to a short palette by cutting boxes of colours in two. One box starts
 * with everything; each round takes the box with the widest range, sorts it along that channel and
 * moves its upper part into a new box. A box's range and channel hold for its current entries only
 * after Measure, so both halves are measured after each cut. At the end each box becomes its
 * weighted mean.
 */
#include "tools/page_baker/MedianCut.h"

#include <algorithm>
#include <array>

namespace page_baker {

namespace {

using Entry = std::pair<std::uint32_t, std::uint32_t>; // colour, weight

int Channel(std::uint32_t c, int ch) { return static_cast<int>((c >> (8 * ch)) & 0xff); }

struct Box {
    std::vector<Entry> entries;
    int widestChannel = 0;
    int range = 0;

    // The strict comparison gives ties to the lower channel. An empty box keeps range -1 and so
    // cannot be picked for cutting.
    void Measure() {
        range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (const auto& e : entries) {
                lo = std::min(lo, Channel(e.first, ch));
                hi = std::max(hi, Channel(e.first, ch));
            }
            if (hi - lo > range) {
                range = hi - lo;
                widestChannel = ch;
            }
        }
    }
};

} // namespace

std::vector<std::uint32_t> MedianCut(const std::vector<Entry>& colorWeights, int count) {
    std::vector<Box> boxes(1);
    boxes[0].entries = colorWeights;
    // A fixed starting order makes the result independent of the input order, and the stable sort
    // below preserves it among equal channel values.
    std::sort(boxes[0].entries.begin(), boxes[0].entries.end());
    boxes[0].Measure();
    while (static_cast<int>(boxes.size()) < count) {
        // The box with the widest range that can still be cut; ties go to the first.
        int pick = -1;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (boxes[i].entries.size() < 2 || boxes[i].range <= 0) continue;
            if (pick < 0 || boxes[i].range > boxes[pick].range) pick = i;
        }
        // When no box holds two different colours, the palette ends up shorter than count.
        if (pick < 0) break;
        Box& box = boxes[pick];
        const int ch = box.widestChannel;
        std::stable_sort(box.entries.begin(), box.entries.end(),
                         [ch](const Entry& a, const Entry& b) { return Channel(a.first, ch) < Channel(b.first, ch); });
        std::uint64_t total = 0;
        for (const auto& e : box.entries) total += e.second;
        std::uint64_t run = 0;
        std::size_t cut = 1;
        // Stops one entry short of the end, so at least one is left for the other half. Weights 5,
        // 1, 1, 1 cut after the first, as 5 * 2 >= 8.
        for (std::size_t i = 0; i + 1 < box.entries.size(); ++i) {
            run += box.entries[i].second;
            cut = i + 1;
            if (run * 2 >= total) break;
        }
        // Never cut between two entries of the same channel value.
        while (cut < box.entries.size() && Channel(box.entries[cut].first, ch) == Channel(box.entries[cut - 1].first, ch)) ++cut;
        // The run of equal values reached the end: for 10, 20, 20 the cut moved from 2 to 3. It is
        // moved to the end of the first run instead, here 1. A range above 0 ensures such a place
        // exists.
        if (cut == box.entries.size()) {
            cut = 1;
            while (cut < box.entries.size() && Channel(box.entries[cut].first, ch) == Channel(box.entries[0].first, ch)) ++cut;
        }
        Box other;
        other.entries.assign(box.entries.begin() + static_cast<std::ptrdiff_t>(cut), box.entries.end());
        box.entries.resize(cut);
        // Both halves are measured before push_back, which may move the boxes and leave `box`
        // dangling.
        box.Measure();
        other.Measure();
        boxes.push_back(std::move(other));
    }
    std::vector<std::uint32_t> colors;
    for (const auto& box : boxes) {
        std::array<std::uint64_t, 3> sum{};
        std::uint64_t weight = 0;
        for (const auto& e : box.entries) {
            for (int ch = 0; ch < 3; ++ch) sum[ch] += static_cast<std::uint64_t>(Channel(e.first, ch)) * e.second;
            weight += e.second;
        }
        if (weight == 0) continue;
        std::uint32_t c = 0;
        // Adding half the weight rounds the mean to the nearest level.
        for (int ch = 0; ch < 3; ++ch) c |= static_cast<std::uint32_t>((sum[ch] + weight / 2) / weight) << (8 * ch);
        colors.push_back(c);
    }
    return colors;
}

} // namespace page_baker
