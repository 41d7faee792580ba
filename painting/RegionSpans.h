#pragma once

#include "engine/gfx/ColorSpanIndex.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace painting {

// Calls f(y, x0, x1) for every span of the given regions that lies in rows [y0, y1).
template <class F>
void ForEachRegionSpan(const engine::gfx::ColorSpanIndex& index, const std::vector<int>& regions, int y0, int y1, F&& f) {
    using Span = engine::gfx::ColorSpanIndex::Span;
    for (int r : regions) {
        const auto& region = index.Regions()[static_cast<std::size_t>(r)];
        if (region.maxY < y0 || region.minY >= y1) continue;
        const auto& spans = region.spans;
        auto it = std::lower_bound(spans.begin(), spans.end(), y0, [](const Span& s, int y) { return s.y < y; });
        for (; it != spans.end() && it->y < y1; ++it) f(it->y, it->x0, it->x1);
    }
}

// A set of regions of one span index, each counted once, with the rows they
// reach and how many spans they hold.
class RegionSelection {
public:
    explicit RegionSelection(const engine::gfx::ColorSpanIndex& index) : index_(&index), marked_(index.Regions().size(), 0) {}

    // Adds the regions whose colour lies closer than `tolerance` to `color`.
    void AddNear(const engine::Color& color, float tolerance) {
        if (const int alone = index_->AloneNear(color, tolerance); alone >= 0) {
            Add(alone);
            return;
        }
        found_.clear();
        index_->FindNear(color, tolerance, found_);
        for (int r : found_) Add(r);
    }

    bool Empty() const { return regions_.empty(); }

    // Calls f(y, x0, x1) once for every stretch of a row in [y0, y1) whose
    // pixels all belong to selected regions, stretches that touch merged into
    // one, row by row. The cost follows the smallest of three things: a few
    // selected regions are walked by their own spans (region by region, each
    // stretch one of their spans), most of the regions selected by the spans of
    // those left out (the holes in each row), others by the runs of the rows.
    template <class F>
    void ForEachRun(int y0, int y1, F&& f) const {
        y0 = std::max(y0, minY_);
        y1 = std::min(y1, maxY_ + 1);
        if (y0 >= y1) return;
        // A run of the rows costs a mark test, a span a seek or a sort.
        const std::size_t runs = index_->RunCount(y0, y1);
        if (spans_ * 8 < runs) {
            ForEachRegionSpan(*index_, regions_, y0, y1, f);
            return;
        }
        // The spans left out are about the runs less those selected (fewer when
        // the rows are only part of the selection's); finding them looks at
        // every region once.
        const std::size_t holes = runs - std::min(spans_, runs);
        if (holes * 4 + index_->Regions().size() / 4 < runs) {
            ForEachRunBetweenHoles(y0, y1, f);
            return;
        }
        const std::uint8_t* marked = marked_.data();
        for (int y = y0; y < y1; ++y) {
            const auto* run = index_->RowBegin(y);
            const auto* const end = index_->RowEnd(y);
            int x = 0;
            while (run != end) {
                // Past the runs of regions left out, then along those selected.
                while (run != end && !marked[run->region]) x = (run++)->x1;
                if (run == end) break;
                const int open = x;
                do x = (run++)->x1;
                while (run != end && marked[run->region]);
                f(y, open, x);
            }
        }
    }

private:
    void Add(int r) {
        auto& mark = marked_[static_cast<std::size_t>(r)];
        if (mark) return;
        mark = 1;
        regions_.push_back(r);
        const auto& reach = index_->ReachOf(r);
        minY_ = std::min(minY_, reach.minY);
        maxY_ = std::max(maxY_, reach.maxY);
        spans_ += reach.spans;
    }

    // The stretches of rows [y0, y1) between the spans of the regions left out:
    // those spans are put in row order by counting, then each row is read from
    // hole to hole.
    template <class F>
    void ForEachRunBetweenHoles(int y0, int y1, F&& f) const {
        using Span = engine::gfx::ColorSpanIndex::Span;
        const auto& regions = index_->Regions();
        const auto rows = static_cast<std::size_t>(y1 - y0);
        std::vector<std::uint32_t> rowStart(rows + 2, 0);
        auto eachHole = [&](auto&& g) {
            for (std::size_t r = 0; r < regions.size(); ++r) {
                if (marked_[r]) continue;
                const auto& reach = index_->ReachOf(static_cast<int>(r));
                if (reach.maxY < y0 || reach.minY >= y1) continue;
                const auto& region = regions[r];
                const auto& spans = region.spans;
                auto it = spans.begin();
                if (region.minY < y0) it = std::lower_bound(spans.begin(), spans.end(), y0, [](const Span& s, int y) { return s.y < y; });
                for (; it != spans.end() && it->y < y1; ++it) g(*it);
            }
        };
        eachHole([&](const Span& s) { ++rowStart[static_cast<std::size_t>(s.y - y0) + 2]; });
        for (std::size_t i = 2; i < rowStart.size(); ++i) rowStart[i] += rowStart[i - 1];
        // rowStart[i + 1] is now where row i's holes go; filling moves it to
        // where they end, which is where row i + 1's begin.
        std::vector<std::pair<int, int>> holes(rowStart.back());
        eachHole([&](const Span& s) { holes[rowStart[static_cast<std::size_t>(s.y - y0) + 1]++] = {s.x0, s.x1}; });
        const int w = index_->Width();
        for (std::size_t i = 0; i < rows; ++i) {
            const auto first = holes.begin() + static_cast<std::ptrdiff_t>(rowStart[i]);
            const auto last = holes.begin() + static_cast<std::ptrdiff_t>(rowStart[i + 1]);
            if (last - first > 1) std::sort(first, last);
            const int y = y0 + static_cast<int>(i);
            int x = 0;
            for (auto h = first; h != last; ++h) {
                if (h->first > x) f(y, x, h->first);
                x = h->second;
            }
            if (x < w) f(y, x, w);
        }
    }

    const engine::gfx::ColorSpanIndex* index_;
    std::vector<std::uint8_t> marked_;
    std::vector<int> regions_;
    std::vector<int> found_;
    int minY_ = 1 << 30, maxY_ = -1;
    std::size_t spans_ = 0;
};

} // namespace painting
