#pragma once

#include <array>
#include <cstdint>

namespace page_baker {

// CIE Lab (D65) of an sRGB colour given as 8-bit channels.
struct Lab {
    double l = 0, a = 0, b = 0;
};

Lab ToLab(std::uint32_t r, std::uint32_t g, std::uint32_t b);
double DeltaE(const Lab& x, const Lab& y);

} // namespace page_baker
