/*
 * Converts 8-bit sRGB colours to CIE Lab and measures the straight-line distance between two Lab
 * colours, so callers can compare colours roughly as the eye does.
 */
#include "tools/page_baker/ColorMath.h"

#include <cmath>

namespace page_baker {

namespace {

double Linear(std::uint32_t c) {
    const double v = static_cast<double>(c) / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double F(double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116.0; }

} // namespace

// Channels must lie in 0..255. White (255, 255, 255) brings x, y and z to about 1, which gives l
// near 100 with a and b near 0.
Lab ToLab(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    const double lr = Linear(r), lg = Linear(g), lb = Linear(b);
    const double x = (0.4124564 * lr + 0.3575761 * lg + 0.1804375 * lb) / 0.95047;
    const double y = 0.2126729 * lr + 0.7151522 * lg + 0.0721750 * lb;
    const double z = (0.0193339 * lr + 0.1191920 * lg + 0.9503041 * lb) / 1.08883;
    const double fx = F(x), fy = F(y), fz = F(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE(const Lab& x, const Lab& y) {
    const double dl = x.l - y.l, da = x.a - y.a, db = x.b - y.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

} // namespace page_baker
