#include "engine/gfx/Png.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <stdexcept>

namespace engine::gfx {

std::shared_ptr<Image> Png::Decode(const std::uint8_t* data, std::size_t size, const std::string& source) {
    const std::string of = source.empty() ? "" : " of " + source;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) throw std::runtime_error("PNG decode" + of + " failed: " + png.message);
    if (png.width > static_cast<png_uint_32>(MAX_SIDE) || png.height > static_cast<png_uint_32>(MAX_SIDE)) {
        png_image_free(&png);
        throw std::runtime_error("PNG image" + of + " is " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                                 " pixels, larger than " + std::to_string(MAX_SIDE) + " x " + std::to_string(MAX_SIDE) + ": not read");
    }
    png.format = PNG_FORMAT_RGBA;
    std::shared_ptr<Image> image;
    try {
        image = std::make_shared<Image>(static_cast<int>(png.width), static_cast<int>(png.height));
    } catch (...) {
        png_image_free(&png);
        throw;
    }
    // A negative stride stores the file's top row last, so row 0 is the bottom.
    const auto stride = static_cast<png_int_32>(png.width * 4);
    if (!png_image_finish_read(&png, nullptr, image->Data(), -stride, nullptr)) {
        const std::string message = png.message;
        png_image_free(&png);
        throw std::runtime_error("PNG decode" + of + " failed: " + message);
    }
    image->Apply();
    return image;
}

std::vector<std::uint8_t> Png::Encode(const Texture& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width());
    png.height = static_cast<png_uint_32>(image.Height());
    png.format = PNG_FORMAT_RGBA;
    const auto stride = static_cast<png_int_32>(image.Width() * 4);
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.Data(), -stride, nullptr))
        throw std::runtime_error(std::string("PNG encode failed: ") + png.message);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Data(), -stride, nullptr))
        throw std::runtime_error(std::string("PNG encode failed: ") + png.message);
    bytes.resize(size);
    return bytes;
}

std::shared_ptr<Image> Png::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open image file " + path.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, path.string());
}

void Png::Save(const Texture& image, const std::filesystem::path& path) {
    const auto bytes = Encode(image);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write image file " + path.string());
}

} // namespace engine::gfx
