#pragma once

#include "engine/gfx/Image.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine::gfx {

// PNG encoding and decoding of RGBA8 images.
class Png {
public:
    // Any PNG colour type is expanded to RGBA8. Fails with std::runtime_error on bad data.
    static std::shared_ptr<Image> Decode(const std::uint8_t* data, std::size_t size);
    static std::shared_ptr<Image> Decode(const std::vector<std::uint8_t>& bytes) { return Decode(bytes.data(), bytes.size()); }
    static std::vector<std::uint8_t> Encode(const Texture& image);

    static std::shared_ptr<Image> Load(const std::filesystem::path& path);
    static void Save(const Texture& image, const std::filesystem::path& path);
};

} // namespace engine::gfx
