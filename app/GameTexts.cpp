/*
 * Settles which language the game speaks, from a stored choice or a locale cut down to its
 * language code, and reads that language's words from its JSON file into a TextTable.
 */
#include "app/GameTexts.h"

#include "engine/assets/JsonDocument.h"
#include "engine/core/Errors.h"

#include <array>

namespace app {

namespace {
// Languages() hands these out in this order, and the language button of the settings screen steps
// through them in it, going back to the first after the last.
constexpr std::array<const char*, 2> LANGUAGES = {"zh", "en"};
} // namespace

bool GameTexts::IsKnown(const std::string& language) {
    for (const char* known : LANGUAGES) {
        if (language == known) return true;
    }
    return false;
}

std::vector<std::string> GameTexts::Languages() { return {LANGUAGES.begin(), LANGUAGES.end()}; }

std::string GameTexts::FromLocale(const std::string& locale) {
    // "en_US.UTF-8" is cut at the underscore to "en"; a plain "zh" has no separator, so
    // find_first_of gives npos and substr keeps it whole.
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    return IsKnown(language) ? language : std::string();
}

std::string GameTexts::Choose(const std::string& stored, const std::string& system) {
    if (IsKnown(stored)) return stored;
    if (IsKnown(system)) return system;
    return DEFAULT_LANGUAGE;
}

std::filesystem::path GameTexts::FileOf(const std::filesystem::path& contentRoot, const std::string& language) {
    return contentRoot / "text" / (language + ".json");
}

engine::ui::TextTable GameTexts::Load(const std::filesystem::path& contentRoot, const std::string& language) {
    const auto file = FileOf(contentRoot, language);
    const auto document = engine::JsonDocument::Load(file);
    const auto root = document->Root();
    root.AllowOnly({"language", "texts", "captions"});
    // Catches a text set saved under another language's file name.
    if (root.String("language") != language) root["language"].Fail("expected \"" + language + "\", the language of the file name");
    engine::ui::TextTable table(language);
    for (const auto& [source, text] : root["texts"].Members()) table.SetText(source, text.AsString());
    for (const auto& [sprite, caption] : root["captions"].Members()) {
        // Only captions are refused when empty; an empty text is passed on to the table.
        if (caption.AsString().empty()) caption.Fail("a caption is a short phrase, not empty");
        table.SetCaption(sprite, caption.AsString());
    }
    return table;
}

} // namespace app
