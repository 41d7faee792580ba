/*
 * Loads a word list on first use and checks names against it. Entries and names both lose their
 * whitespace and have their case folded before comparing, so spacing or capitals do not hide a
 * listed word. A name matches when an entry occurs anywhere inside it.
 */
#include "regional/ForbiddenWords.h"

#include "regional/TextResources.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace regional {

namespace {

constexpr std::string_view IDEOGRAPHIC_COMMA = "\xE3\x80\x81";

// Length in bytes of a whitespace character starting at `i`, or 0.
std::size_t WhitespaceAt(std::string_view text, std::size_t i) {
    // Made unsigned because plain char may be signed, and bytes from 0x80 up would then fail the
    // comparisons below.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    // substr stops at the end of the text, so a sequence cut off there simply does not match.
    auto starts = [&](std::string_view seq) { return text.substr(i, seq.size()) == seq; };
    if (starts("\xC2\x85") || starts("\xC2\xA0")) return 2;
    if (starts("\xE1\x9A\x80") || starts("\xE2\x80\xA8") || starts("\xE2\x80\xA9") || starts("\xE2\x80\xAF") ||
        starts("\xE2\x81\x9F") || starts("\xE3\x80\x80"))
        return 3;
    // U+2000 to U+200A.
    if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
        static_cast<unsigned char>(text[i + 2]) >= 0x80 && static_cast<unsigned char>(text[i + 2]) <= 0x8A)
        return 3;
    return 0;
}

// Letter case is folded for the Latin letters; other scripts compare as they are.
std::string Folded(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::string ForbiddenWords::RemoveWhitespace(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t n = WhitespaceAt(text, i)) {
            i += n;
        } else {
            // Other characters are copied byte by byte; whitespace sequences begin with a lead
            // byte, so none can match in the middle of a valid UTF-8 character.
            out.push_back(text[i++]);
        }
    }
    return out;
}

void ForbiddenWords::Load() {
    // isForbidden calls this each time, so a filled set returns at once. If the resource is
    // missing, the set stays empty, nothing is forbidden and the next call tries again.
    if (!words.empty()) return;
    const auto text = resources_ ? resources_->Load(RESOURCE) : std::nullopt;
    if (!text) return;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.starts_with("--")) continue;
        while (true) {
            const auto comma = line.find(IDEOGRAPHIC_COMMA);
            std::string piece = RemoveWhitespace(std::string(line.substr(0, comma)));
            // Empty pieces, as left by a trailing comma, must stay out: an empty entry would be
            // found in every name.
            if (!piece.empty()) words.insert(std::move(piece));
            if (comma == std::string_view::npos) break;
            line.remove_prefix(comma + IDEOGRAPHIC_COMMA.size());
        }
    }
}

bool ForbiddenWords::isForbidden(const std::string& word) {
    Load();
    if (word.empty()) return false;
    const std::string folded = Folded(RemoveWhitespace(word));
    // "B a D ge" is folded to "badge" and so matches an entry "Bad".
    return std::any_of(words.begin(), words.end(), [&](const std::string& entry) { return folded.find(Folded(entry)) != std::string::npos; });
}

std::string ForbiddenWords::CheckedName(const std::string& name, const std::string& nameWhileForbiden) {
    return isForbidden(name) ? nameWhileForbiden : name;
}

} // namespace regional
