#include "engine/gfx/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <stdexcept>

namespace engine::gfx {

namespace {

// Reading with libpng's row interface, for the files the game writes (eight-bit
// RGB or RGBA, not interlaced, sRGB): libpng reports errors by a long jump, so
// the functions that call it hold no object with a destructor.
struct Reader {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[256] = {};
    ~Reader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    if (r->size - r->at < count) png_error(png, "the data ends early");
    std::memcpy(out, r->data + r->at, count);
    r->at += count;
}

void OnError(png_structp png, png_const_charp message) {
    auto* r = static_cast<Reader*>(png_get_error_ptr(png));
    std::snprintf(r->message, sizeof r->message, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

enum class Header { Direct, Other, Failed };

// The file gamma of sRGB (1 / 2.2 in units of 1 / 100000), as libpng writes it.
constexpr png_fixed_point SRGB_GAMMA = 45455;

// Reads the header; Direct when the rows can be read as they are (plus an
// opaque alpha for RGB), Other when the general reader should convert them.
Header ReadHeader(Reader& r, png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(r.png))) return Header::Failed;
    png_set_read_fn(r.png, &r, ReadBytes);
#if defined(PNG_IGNORE_ADLER32)
    // The stream's own checksum is skipped (a tenth of the decode): every
    // compressed byte is still checked by the chunks' CRCs.
    png_set_option(r.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(r.png, r.info);
    width = png_get_image_width(r.png, r.info);
    height = png_get_image_height(r.png, r.info);
    const int depth = png_get_bit_depth(r.png, r.info);
    const int type = png_get_color_type(r.png, r.info);
    if (depth != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGBA)) return Header::Other;
    if (png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE) return Header::Other;
    if (png_get_valid(r.png, r.info, PNG_INFO_tRNS) || png_get_valid(r.png, r.info, PNG_INFO_iCCP)) return Header::Other;
    png_fixed_point gamma = 0;
    if (png_get_gAMA_fixed(r.png, r.info, &gamma) && gamma != SRGB_GAMMA) return Header::Other;
    if (type == PNG_COLOR_TYPE_RGB) png_set_filler(r.png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(r.png, r.info);
    return Header::Direct;
}

// Reads the rows into the image, the file's top row into the image's last row.
bool ReadRows(Reader& r, Image& image, const Png::RowSink& sink) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    const int h = image.Height();
    for (int i = 0; i < h; ++i) {
        Pixel* row = image.Row(h - 1 - i);
        png_read_row(r.png, reinterpret_cast<png_bytep>(row), nullptr);
        if (sink.row) sink.row(h - 1 - i, row);
    }
    png_read_end(r.png, nullptr);
    return true;
}

} // namespace

std::shared_ptr<Image> Png::Decode(const std::uint8_t* data, std::size_t size, const std::string& source, const RowSink& sink) {
    const std::string of = source.empty() ? "" : " of " + source;
    Header header = Header::Other;
    png_uint_32 width = 0, height = 0;
    Reader r;
    r.data = data;
    r.size = size;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, OnError, OnWarning);
    if (r.png) r.info = png_create_info_struct(r.png);
    if (r.png && r.info) header = ReadHeader(r, width, height);
    if (header == Header::Direct) {
        if (width > static_cast<png_uint_32>(MAX_SIDE) || height > static_cast<png_uint_32>(MAX_SIDE))
            throw std::runtime_error("PNG image" + of + " is " + std::to_string(width) + " x " + std::to_string(height) +
                                     " pixels, larger than " + std::to_string(MAX_SIDE) + " x " + std::to_string(MAX_SIDE) + ": not read");
        auto image = std::make_shared<Image>(static_cast<int>(width), static_cast<int>(height));
        if (sink.begin) sink.begin(image->Width(), image->Height());
        if (!ReadRows(r, *image, sink)) throw std::runtime_error("PNG decode" + of + " failed: " + r.message);
        image->Apply();
        return image;
    }
    // Any other file, and a broken one (for its message), through the general reader.
    auto image = Decode(data, size, source);
    if (sink.begin) sink.begin(image->Width(), image->Height());
    if (sink.row)
        for (int y = image->Height(); y-- > 0;) sink.row(y, image->Row(y));
    return image;
}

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
