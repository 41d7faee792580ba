#pragma once

#include <cstdint>
#include <vector>

namespace page_baker {

// Median-cut quantisation: splits the colour cube of the weighted colours
// (packed 0xBBGGRR) into at most `count` boxes, always cutting the box with the
// widest channel range at its weighted median, and returns each box's weighted
// mean colour. Deterministic for the same input.
std::vector<std::uint32_t> MedianCut(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& colorWeights, int count);

} // namespace page_baker
