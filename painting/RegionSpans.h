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
        found_.clear();
        index_->FindNear(color, tolerance, found_);
        for (int r : found_) {
            auto& mark = marked_[static_cast<std::size_t>(r)];
            if (mark) continue;
            mark = 1;
            regions_.push_back(r);
            const auto& region = index_->Regions()[static_cast<std::size_t>(r)];
            minY_ = std::min(minY_, region.minY);
            maxY_ = std::max(maxY_, region.maxY);
            spans_ += region.spans.size();
        }
    }

    bool Empty() const { return regions_.empty(); }

    // Calls f(y, x0, x1) once for every stretch of a row in [y0, y1) whose
    // pixels all belong to selected regions, stretches that touch merged into
    // one. Many selected regions are walked row by row, so the rows are read in
    // memory order; a few are walked by their own spans, so the cost follows
    // what they cover rather than the rows they cross.
    template <class F>
    void ForEachRun(int y0, int y1, F&& f) const {
        y0 = std::max(y0, minY_);
        y1 = std::min(y1, maxY_ + 1);
        if (y0 >= y1) return;
        // A run of the rows costs a mark test; a region span costs a seek.
        if (spans_ * 8 < index_->RunCount(y0, y1)) {
            ForEachRegionSpan(*index_, regions_, y0, y1, f);
            return;
        }
        const std::uint8_t* marked = marked_.data();
        for (int y = y0; y < y1; ++y) {
            int x = 0, open = -1;
            for (const auto* run = index_->RowBegin(y), *end = index_->RowEnd(y); run != end; ++run) {
                if (marked[run->region]) {
                    if (open < 0) open = x;
                } else if (open >= 0) {
                    f(y, open, x);
                    open = -1;
                }
                x = run->x1;
            }
            if (open >= 0) f(y, open, x);
        }
    }

private:
    const engine::gfx::ColorSpanIndex* index_;
    std::vector<std::uint8_t> marked_;
    std::vector<int> regions_;
    std::vector<int> found_;
    int minY_ = 1 << 30, maxY_ = -1;
    std::size_t spans_ = 0;
};

} // namespace painting
