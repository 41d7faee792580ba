#pragma once

#include "engine/gfx/Image.h"
#include "engine/gfx/Png.h"

#include <cstdint>
#include <vector>

// A real one-pixel PNG whose header claims another size, with a correct
// checksum, as a crafted page or preview file would: a reader that trusts the
// header asks for width x height x 4 bytes.
inline std::vector<std::uint8_t> PngClaimingSize(std::uint32_t width, std::uint32_t height) {
    engine::gfx::Image pixel(1, 1);
    pixel.Fill({1, 0, 0, 1});
    auto bytes = engine::gfx::Png::Encode(pixel);
    // The 8-byte signature, then the IHDR chunk: length (4), type (4), width, height, ...
    auto put = [&bytes](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    // The chunk's CRC-32 covers its type and its 13 data bytes.
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    put(12 + 4 + 13, crc ^ 0xffffffffu);
    return bytes;
}
