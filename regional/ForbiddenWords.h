#pragma once

#include <set>
#include <string>

namespace regional {

// The filter for names the player types: a list of forbidden words read once
// from the text resource "ForbiddenWords".
class ForbiddenWords {
public:
    static constexpr const char* RESOURCE = "ForbiddenWords";

    static inline std::set<std::string> words;

    // Reads the list when the set is still empty: one or more entries per line,
    // separated by the ideographic comma; lines starting with "--" are comments.
    static void Load();
    // True when the word, without its spaces, contains a listed entry in any letter case.
    static bool isForbidden(const std::string& word);
    static std::string CheckedName(const std::string& name, const std::string& nameWhileForbiden);

    // Without any whitespace character (ASCII and the Unicode spaces).
    static std::string RemoveWhitespace(const std::string& text);
};

} // namespace regional
