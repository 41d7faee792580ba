/*
 * Chooses mask colours for regions and checks a finished choice. Colours are points in the unit
 * RGB cube, so a blend of two neighbours lies on the segment between them, and both Assign and
 * Check measure how near that segment comes to a third colour. Assign is greedy: it walks one
 * shuffled list of grid colours, takes the first that fits and does not revisit a region already
 * coloured. Check then repeats the comparison over all regions with a narrower margin.
 */
#include "tools/page_baker/MaskColors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace page_baker {

namespace {

using Vec = std::array<double, 3>;

Vec ToVec(std::uint32_t c) {
    return {static_cast<double>(c & 0xff) / 255.0, static_cast<double>((c >> 8) & 0xff) / 255.0, static_cast<double>((c >> 16) & 0xff) / 255.0};
}

double Distance(const Vec& a, const Vec& b) {
    const double x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
    return std::sqrt(x * x + y * y + z * z);
}

// Distance from p to the segment a..b.
double SegmentDistance(const Vec& p, const Vec& a, const Vec& b) {
    // Projects p onto the line and clamps to the ends, so a point beyond a or b is measured to
    // that end. When a equals b, t is 0 and the result is the distance to a.
    const Vec ab{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const Vec ap{p[0] - a[0], p[1] - a[1], p[2] - a[2]};
    const double len2 = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2];
    const double t = len2 > 0 ? std::clamp((ap[0] * ab[0] + ap[1] * ab[1] + ap[2] * ab[2]) / len2, 0.0, 1.0) : 0.0;
    return Distance(p, {a[0] + t * ab[0], a[1] + t * ab[1], a[2] + t * ab[2]});
}

// Spreads 15 index bits over three channels of 32 levels. Index 33 has level 1 in the two low
// channels; level 1 is 255 / 31 rounded, or 8, so the colour is 0x000808.
std::uint32_t GridColor(std::uint32_t index) {
    auto level = [](std::uint32_t k) { return static_cast<std::uint32_t>(std::lround(static_cast<double>(k) * 255.0 / 31.0)); };
    return level(index & 31) | level((index >> 5) & 31) << 8 | level((index >> 10) & 31) << 16;
}

std::string Hex(std::uint32_t c) {
    // Room for the hash sign, six digits and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    return text;
}

} // namespace

std::vector<std::uint32_t> MaskColors::Assign(int count, const std::vector<std::pair<int, int>>& neighbours) {
    std::vector<std::vector<int>> adjacent(static_cast<std::size_t>(count));
    // Both indices of a pair must lie in 0..count - 1, as they address the lists directly.
    for (const auto& [a, b] : neighbours) {
        adjacent[static_cast<std::size_t>(a)].push_back(b);
        adjacent[static_cast<std::size_t>(b)].push_back(a);
    }
    // Candidates: the grid in a fixed shuffled order (the engine of the
    // standard library is specified exactly, so the order is the same everywhere).
    std::vector<std::uint32_t> order(std::size_t{32} * 32 * 32);
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::mt19937 random(20480);
    // Shuffled by hand with a plain modulo, because std::shuffle may draw its numbers differently
    // from one library to the next.
    for (std::size_t i = order.size() - 1; i > 0; --i) std::swap(order[i], order[random() % (i + 1)]);

    std::vector<std::uint32_t> colors(static_cast<std::size_t>(count));
    std::vector<Vec> vec(static_cast<std::size_t>(count));
    std::vector<std::pair<int, int>> placedPairs; // neighbour pairs whose both ends have colours
    std::vector<char> used(order.size(), 0);
    std::size_t cursor = 0;
    for (int r = 0; r < count; ++r) {
        bool placed = false;
        for (std::size_t tried = 0; tried < order.size() && !placed; ++tried) {
            // The search starts after the last colour taken and wraps round, so a colour refused
            // for one region is still open to later ones.
            const std::size_t slot = (cursor + tried) % order.size();
            if (used[slot]) continue;
            const Vec c = ToVec(GridColor(order[slot]));
            bool ok = true;
            // The new colour must stay clear of every blend of two placed neighbours.
            for (const auto& [a, b] : placedPairs) {
                if (SegmentDistance(c, vec[static_cast<std::size_t>(a)], vec[static_cast<std::size_t>(b)]) < BLEND_CLEARANCE) {
                    ok = false;
                    break;
                }
            }
            // Its blends with its placed neighbours must stay clear of every placed colour.
            for (int n : adjacent[static_cast<std::size_t>(r)]) {
                if (!ok) break;
                // A neighbour with a higher index has no colour yet; the pair is tested when that
                // one is placed.
                if (n >= r) continue;
                for (int o = 0; o < r && ok; ++o) {
                    // The end n lies on the segment itself, at distance 0, and would fail every
                    // candidate.
                    if (o == n) continue;
                    if (SegmentDistance(vec[static_cast<std::size_t>(o)], c, vec[static_cast<std::size_t>(n)]) < BLEND_CLEARANCE) ok = false;
                }
            }
            if (!ok) continue;
            used[slot] = 1;
            colors[static_cast<std::size_t>(r)] = GridColor(order[slot]);
            vec[static_cast<std::size_t>(r)] = c;
            cursor = slot + 1;
            placed = true;
        }
        if (!placed) throw std::runtime_error("no mask colour keeps region " + std::to_string(r) + " clear of its neighbours' blends");
        // Recorded after placing, so placedPairs holds pairs with two known colours and the next
        // region is tested against them.
        for (int n : adjacent[static_cast<std::size_t>(r)])
            if (n < r) placedPairs.emplace_back(n, r);
    }
    return colors;
}

std::vector<std::string> MaskColors::Check(const std::vector<std::uint32_t>& colors, const std::vector<std::pair<int, int>>& neighbours) {
    std::vector<std::string> faults;
    std::vector<Vec> vec;
    for (auto c : colors) vec.push_back(ToVec(c));
    // Three tolerances are 0.03, while neighbouring grid levels differ by at least 8 / 255, about
    // 0.031, so two different grid colours pass.
    for (std::size_t i = 0; i < vec.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (Distance(vec[i], vec[j]) < 3 * TOLERANCE)
                faults.push_back("mask colours " + Hex(colors[i]) + " and " + Hex(colors[j]) + " are closer than three tolerances");
    for (const auto& [a, b] : neighbours) {
        // The margin used here is 0.01 + 1 / 255, about 0.014, below the 0.02 that Assign keeps.
        for (std::size_t o = 0; o < vec.size(); ++o) {
            if (static_cast<int>(o) == a || static_cast<int>(o) == b) continue;
            // A blend closer than the tolerance would select the third region.
            if (SegmentDistance(vec[o], vec[static_cast<std::size_t>(a)], vec[static_cast<std::size_t>(b)]) < TOLERANCE + 1.0 / 255.0)
                faults.push_back("a blend of " + Hex(colors[static_cast<std::size_t>(a)]) + " and " + Hex(colors[static_cast<std::size_t>(b)]) +
                                 " selects " + Hex(colors[o]));
        }
    }
    return faults;
}

} // namespace page_baker
