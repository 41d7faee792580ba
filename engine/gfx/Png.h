#pragma once

#include "engine/gfx/Image.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::gfx {

// PNG encoding and decoding of RGBA8 images.
class Png {
public:
    // The widest and tallest image read. A file's header may claim any size up
    // to 2^31 on each side; an image larger than this is refused before any
    // memory is taken for it.
    static constexpr int MAX_SIDE = 8192;

    // Any PNG colour type is expanded to RGBA8. Fails with std::runtime_error
    // on bad data and on an image larger than MAX_SIDE on either side; `source`
    // (a file name) is named in the error.
    static std::shared_ptr<Image> Decode(const std::uint8_t* data, std::size_t size, const std::string& source = {});
    static std::shared_ptr<Image> Decode(const std::vector<std::uint8_t>& bytes, const std::string& source = {}) {
        return Decode(bytes.data(), bytes.size(), source);
    }
    // Decodes as above and hands over each row as soon as it is decoded, so
    // data derived from the rows is made while the rest decodes, from rows
    // still in the cache. `begin` learns the size first; rows come in the
    // file's order (y = height - 1 first), each once.
    struct RowSink {
        std::function<void(int width, int height)> begin;
        std::function<void(int y, const Pixel* row)> row;
    };
    static std::shared_ptr<Image> Decode(const std::uint8_t* data, std::size_t size, const std::string& source, const RowSink& sink);

    static std::vector<std::uint8_t> Encode(const Texture& image);

    static std::shared_ptr<Image> Load(const std::filesystem::path& path);
    static void Save(const Texture& image, const std::filesystem::path& path);
};

} // namespace engine::gfx
