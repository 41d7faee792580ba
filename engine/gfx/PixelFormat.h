#pragma once

#include <cstdint>

namespace engine::gfx {

// Pixel formats a device may offer for render targets and textures. The host
// device stores every texture as RGBA8; the other formats exist so that the
// capability query can answer for them.
enum class PixelFormat : std::uint8_t {
    None = 0,
    R32G32B32A32_SFloat,
    R32G32B32A32_UInt,
    R32G32B32A32_SInt,
    R16G16B16A16_SNorm,
    R16G16B16A16_UNorm,
    R16G16B16A16_SFloat,
    R8G8B8A8_UNorm,
    R8G8B8A8_SRGB,
    R8G8B8A8_UInt,
    R8G8B8A8_SInt,
    B8G8R8A8_SInt,
    B8G8R8A8_SNorm,
    B8G8R8A8_SRGB,
    B8G8R8A8_UInt,
    B8G8R8A8_UNorm,
    R8G8B8_SInt,
    R8G8B8_UInt,
    R8G8B8_UNorm,
    Count
};

inline constexpr int PIXEL_FORMAT_COUNT = static_cast<int>(PixelFormat::Count);

} // namespace engine::gfx
