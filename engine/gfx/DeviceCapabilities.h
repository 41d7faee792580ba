#pragma once

#include "engine/gfx/PixelFormat.h"

#include <array>
#include <cstdint>

namespace engine::gfx {

// What a format can be used for on a device.
enum FormatUsage : std::uint32_t {
    FORMAT_USAGE_RENDER = 1,
    FORMAT_USAGE_READ_PIXELS = 2,
    FORMAT_USAGE_SAMPLE = 4,
    FORMAT_USAGE_BLEND = 8,
};

// Which texture copies a device performs itself.
enum CopyTextureSupport : std::uint32_t {
    COPY_NONE = 0,
    COPY_BASIC = 1,
    COPY_3D = 2,
    COPY_DIFFERENT_TYPES = 4,
    COPY_TEXTURE_TO_RENDER_TARGET = 8,
    COPY_RENDER_TARGET_TO_TEXTURE = 16,
};

struct DeviceCapabilities {
    std::array<std::uint32_t, PIXEL_FORMAT_COUNT> formatUsage{};
    std::uint32_t copySupport = COPY_NONE;
    // Whether passes may use the processor's 256-bit integer vectors (AVX2 on
    // x86-64); off, they take their 128-bit forms, which give the same pixels.
    bool wideVectors = false;

    bool Supports(PixelFormat format, std::uint32_t usage) const {
        const auto i = static_cast<std::size_t>(format);
        return format != PixelFormat::None && i < formatUsage.size() && (formatUsage[i] & usage) == usage;
    }
    void Allow(PixelFormat format, std::uint32_t usage) { formatUsage[static_cast<std::size_t>(format)] |= usage; }

    // Whether this processor has the 256-bit integer vectors.
    static bool HostHasWideVectors() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        return __builtin_cpu_supports("avx2");
#else
        return false;
#endif
    }

    // The host device: RGBA8 for every usage and all two-dimensional copies,
    // with wide vectors where the processor has them.
    static DeviceCapabilities Host() {
        DeviceCapabilities caps;
        caps.wideVectors = HostHasWideVectors();
        caps.Allow(PixelFormat::R8G8B8A8_UNorm, FORMAT_USAGE_RENDER | FORMAT_USAGE_READ_PIXELS | FORMAT_USAGE_SAMPLE | FORMAT_USAGE_BLEND);
        caps.copySupport = COPY_BASIC | COPY_DIFFERENT_TYPES | COPY_TEXTURE_TO_RENDER_TARGET | COPY_RENDER_TARGET_TO_TEXTURE;
        return caps;
    }
};

} // namespace engine::gfx
