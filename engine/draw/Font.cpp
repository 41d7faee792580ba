/*
 * Opens font files with FreeType, wraps them as cairo faces, and asks fontconfig for an installed
 * font with the characters needed. FindChinese takes the first queried match that passes the
 * coverage check and opens it through the constructor. The constructor attaches the FreeType
 * handles to the cairo face as user data, so the destructor only drops a cairo reference, and
 * ftFace_ stays usable for HasGlyph as long as face_ is held.
 */
#include "engine/draw/Font.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <vector>

namespace engine::draw {

namespace {

// Cairo keeps font faces in its caches after their last user lets go, so the
// FreeType library and face are freed by cairo when it drops the face.
struct FaceOwner {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// Cairo tells user data apart by the key's address, so its content does not matter.
const cairo_user_data_key_t OWNER_KEY{};

void DestroyOwner(void* data) {
    auto* owner = static_cast<FaceOwner*>(data);
    // The face goes before the library it was opened from. Both may still be null when the
    // constructor gives up halfway.
    if (owner->face) FT_Done_Face(owner->face);
    if (owner->library) FT_Done_FreeType(owner->library);
    delete owner;
}

// Characters any font for the game's texts must have ("关卡" is "level").
constexpr char32_t PROBES[] = {U'\u5173', U'\u5361', U'A', U'1'};

struct Match {
    std::string file;
    int index = 0;
};

// Fontconfig returns its nearest font even when the queried one is not installed, so a match
// proves nothing until its characters are checked.
bool Covers(FcPattern* font) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !charset) return false;
    for (char32_t c : PROBES) {
        if (!FcCharSetHasChar(charset, static_cast<FcChar32>(c))) return false;
    }
    return true;
}

Match FindWithFontconfig() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw std::runtime_error("fontconfig could not be initialised");
    Match found;
    // The small Chinese font the game installs first, then any Chinese sans font.
    for (const char* query : {"WenQuanYi Micro Hei:lang=zh-cn", "Noto Sans CJK SC:lang=zh-cn", "sans-serif:lang=zh-cn"}) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* font = FcFontMatch(config, pattern, &result);
        FcPatternDestroy(pattern);
        if (!font) continue;
        FcChar8* file = nullptr;
        int index = 0;
        if (Covers(font) && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && file) {
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            // The path belongs to the pattern, so it is copied into the string before the pattern
            // is destroyed.
            found = {reinterpret_cast<const char*>(file), index};
        }
        FcPatternDestroy(font);
        if (!found.file.empty()) break;
    }
    FcConfigDestroy(config);
    if (found.file.empty()) throw std::runtime_error("No installed font has Chinese characters (install fonts-wqy-microhei)");
    return found;
}

} // namespace

Font::Font(const std::filesystem::path& file, int index) : file_(file) {
    auto* owner = new FaceOwner;
    if (FT_Init_FreeType(&owner->library) != 0) {
        DestroyOwner(owner);
        throw std::runtime_error("FreeType could not be initialised");
    }
    if (FT_New_Face(owner->library, file.c_str(), index, &owner->face) != 0) {
        DestroyOwner(owner);
        throw std::runtime_error("Cannot open the font " + file.string());
    }
    face_ = cairo_ft_font_face_create_for_ft_face(owner->face, 0);
    if (cairo_font_face_set_user_data(face_, &OWNER_KEY, owner, DestroyOwner) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face_);
        // Cairo did not take the owner over, so its callback will not run and the handles are
        // freed here, after the cairo face that uses them.
        DestroyOwner(owner);
        throw std::runtime_error("Cannot use the font " + file.string());
    }
    ftFace_ = owner->face;
}

Font::~Font() { cairo_font_face_destroy(face_); }

std::unique_ptr<Font> Font::FindChinese() {
    const Match match = FindWithFontconfig();
    return std::make_unique<Font>(match.file, match.index);
}

bool Font::HasGlyph(char32_t codepoint) const { return FT_Get_Char_Index(static_cast<FT_Face>(ftFace_), codepoint) != 0; }

} // namespace engine::draw
