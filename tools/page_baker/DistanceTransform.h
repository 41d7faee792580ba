#pragma once

#include <cstdint>
#include <vector>

namespace page_baker {

// Exact Euclidean distance transform: for every pixel of a width x height
// grid, the distance to the nearest pixel where `inside` is 0 (0 for such
// pixels themselves). Pixels beyond the grid's edge count as outside.
std::vector<float> DistanceTransform(const std::vector<std::uint8_t>& inside, int width, int height);

} // namespace page_baker
