#pragma once

#include "regional/TextResources.h"

#include <memory>
#include <set>
#include <string>

namespace regional {

// The filter for names the player types: a list of forbidden words read once
// from the text resource "ForbiddenWords". One filter belongs to each game.
class ForbiddenWords {
public:
    static constexpr const char* RESOURCE = "ForbiddenWords";

    explicit ForbiddenWords(std::shared_ptr<const TextResources> resources) : resources_(std::move(resources)) {}

    std::set<std::string> words;

    // Reads the list when the set is still empty: one or more entries per line,
    // separated by the ideographic comma; lines starting with "--" are comments.
    void Load();
    // True when the word, without its spaces, contains a listed entry in any letter case.
    bool isForbidden(const std::string& word);
    std::string CheckedName(const std::string& name, const std::string& nameWhileForbiden);

    // Without any whitespace character (ASCII and the Unicode spaces).
    static std::string RemoveWhitespace(const std::string& text);

private:
    std::shared_ptr<const TextResources> resources_;
};

} // namespace regional
