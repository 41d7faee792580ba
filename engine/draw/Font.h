#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine::draw {

// A FreeType face the renderer draws text with, shared with cairo. The game's
// texts are Chinese, so the face found by default is one fontconfig knows to
// hold Chinese glyphs.
class Font {
public:
    // Opens face `index` of a font file; fails with std::runtime_error when it cannot.
    explicit Font(const std::filesystem::path& file, int index = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The installed font that covers Chinese text best; fails when none does.
    static std::unique_ptr<Font> FindChinese();

    cairo_font_face_t* Face() const { return face_; }
    const std::filesystem::path& File() const { return file_; }
    bool HasGlyph(char32_t codepoint) const;

private:
    std::filesystem::path file_;
    cairo_font_face_t* face_ = nullptr;
    void* ftFace_ = nullptr; // FT_Face, owned through the cairo face
};

} // namespace engine::draw
