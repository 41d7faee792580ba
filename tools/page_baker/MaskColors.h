#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace page_baker {

// Mask colours for the regions of a page. A tap samples the region map
// bilinearly, so on the border of two neighbouring regions it reads a blend
// of their colours; that blend must name neither a third region nor
// anything at all far from the two ends. Colours come from a grid of 32
// levels a channel, so any two differ by at least 8/255 in some channel.
class MaskColors {
public:
    // The game's colour tolerance (distance over r, g, b, a in 0..1).
    static constexpr double TOLERANCE = 0.01;
    // A blend must stay this far from every other region's colour.
    static constexpr double BLEND_CLEARANCE = 2 * TOLERANCE;

    // Colours (0xBBGGRR) for `count` regions, assigned in index order so that
    // no blend of two neighbours (pairs of indices) comes within the blend
    // clearance of a third region's colour. Deterministic.
    static std::vector<std::uint32_t> Assign(int count, const std::vector<std::pair<int, int>>& neighbours);

    // Faults of an assignment, one line each; empty when it is sound: colours
    // at least three tolerances apart and blends of neighbours clear of others.
    static std::vector<std::string> Check(const std::vector<std::uint32_t>& colors, const std::vector<std::pair<int, int>>& neighbours);
};

} // namespace page_baker
