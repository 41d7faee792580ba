// The text resources of content/text: the game's words in each language
// (zh.json, en.json) and the forbidden-word list (ForbiddenWords.txt). The
// first line of an input names the file, the rest is its text. A bad words
// file fails as a ContentError; every text it holds is formatted and laid out
// in lines the way labels show it.

#include "fuzz/FuzzSupport.h"

#include "app/GameTexts.h"
#include "engine/core/Errors.h"
#include "engine/draw/Font.h"
#include "engine/draw/TextLayout.h"
#include "regional/ForbiddenWords.h"
#include "regional/TextResources.h"

#include <cairo.h>

namespace {

std::unique_ptr<engine::draw::Font> font;
cairo_surface_t* surface = nullptr;
cairo_t* cr = nullptr;

void Words(const std::string& language, const std::string& text) {
    fuzz::WriteFile(app::GameTexts::FileOf(fuzz::Scratch(), language), text);
    engine::ui::TextTable table;
    try {
        table = app::GameTexts::Load(fuzz::Scratch(), language);
    } catch (const engine::ContentError&) {
        return;
    }
    for (const auto& [source, words] : table.Texts()) {
        (void)table.Format(source, {"12", "{0}", "Zub"});
        engine::draw::TextLayout::Lines(cr, words, 300);
    }
    for (const auto& [sprite, caption] : table.Captions()) engine::draw::TextLayout::Lines(cr, caption, 120);
}

void Forbidden(const std::string& text) {
    fuzz::WriteFile(fuzz::Scratch() / "text" / "ForbiddenWords.txt", text);
    regional::ForbiddenWords filter(std::make_shared<const regional::TextResources>(fuzz::Scratch()));
    filter.Load();
    for (const char* name : {"Zub", "", " a b ", "\xe5\x90\x8d\xe5\xad\x97"}) (void)filter.CheckedName(name, "Player");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    font = engine::draw::Font::FindChinese();
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cr = cairo_create(surface);
    cairo_set_font_face(cr, font->Face());
    cairo_set_font_size(cr, 24);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [name, text] = fuzz::SplitFirstLine(data, size);
    if (name == "zh.json") Words("zh", text);
    else if (name == "en.json") Words("en", text);
    else if (name == "ForbiddenWords.txt") Forbidden(text);
    return 0;
}
