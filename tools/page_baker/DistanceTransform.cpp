/*
 * Computes distances to the nearest outside pixel in two passes of a one-dimensional squared
 * transform. The column pass leaves squared vertical distances in the grid, the row pass adds the
 * horizontal part, and the square root is taken last. Both passes share scratch buffers sized for
 * the longer padded side.
 */
#include "tools/page_baker/DistanceTransform.h"

#include <cmath>
#include <limits>

namespace page_baker {

namespace {

// One-dimensional squared distance transform of a sampled function
// (lower envelope of parabolas), in place over f with stride.
void Transform1D(const float* f, float* d, int n, std::vector<int>& v, std::vector<float>& z) {
    // v lists the samples whose parabolas form the envelope, and z[k]..z[k + 1] is the span in
    // which v[k] is the lowest.
    const float INF = std::numeric_limits<float>::infinity();
    int k = 0;
    v[0] = 0;
    z[0] = -INF;
    z[1] = INF;
    for (int q = 1; q < n; ++q) {
        // An infinite sample has no parabola, and two infinities would give NaN in the subtraction
        // below.
        if (f[q] == INF) continue;
        if (f[v[0]] == INF) {
            v[0] = q;
            continue;
        }
        float s;
        for (;;) {
            const int p = v[k];
            // The place where the parabolas of p and q cross: two zeros at 0 and 4 give 16 / 8 =
            // 2.
            s = ((f[q] + static_cast<float>(q) * static_cast<float>(q)) - (f[p] + static_cast<float>(p) * static_cast<float>(p))) /
                (2.0f * static_cast<float>(q - p));
            // The new parabola undercuts v[k] over its whole span, so v[k] leaves the envelope.
            if (s <= z[k] && k > 0) {
                --k;
                continue;
            }
            break;
        }
        if (s <= z[k]) {
            v[k] = q;
        } else {
            ++k;
            v[k] = q;
            z[k] = s;
        }
        z[k + 1] = INF;
    }
    if (f[v[0]] == INF) {
        for (int q = 0; q < n; ++q) d[q] = INF;
        return;
    }
    // Spans are ordered, so k moves forward only and the sweep stays linear.
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < static_cast<float>(q)) ++k;
        const float dq = static_cast<float>(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

} // namespace

std::vector<float> DistanceTransform(const std::vector<std::uint8_t>& inside, int width, int height) {
    const float INF = std::numeric_limits<float>::infinity();
    // Pad by one pixel so the grid's edge counts as outside.
    const int w = width + 2, h = height + 2;
    std::vector<float> grid(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grid[static_cast<std::size_t>(y + 1) * w + static_cast<std::size_t>(x + 1)] =
                inside[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] ? INF : 0.0f;
    const int n = std::max(w, h);
    // z needs one entry more than v for the infinite end mark after the last span.
    std::vector<float> f(static_cast<std::size_t>(n)), d(static_cast<std::size_t>(n)), z(static_cast<std::size_t>(n) + 1);
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) f[static_cast<std::size_t>(y)] = grid[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)];
        Transform1D(f.data(), d.data(), h, v, z);
        for (int y = 0; y < h; ++y) grid[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] = d[static_cast<std::size_t>(y)];
    }
    std::vector<float> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 1; y <= height; ++y) {
        float* row = grid.data() + static_cast<std::size_t>(y) * w;
        Transform1D(row, d.data(), w, v, z);
        for (int x = 1; x <= width; ++x) out[static_cast<std::size_t>(y - 1) * width + static_cast<std::size_t>(x - 1)] = std::sqrt(d[static_cast<std::size_t>(x)]);
    }
    return out;
}

} // namespace page_baker
