#pragma once

#include <filesystem>
#include <string>

namespace page_baker {

// Writes the shipped book from the authored one: album order as authored,
// each page's region count from its baked page.json, and where the authored
// entry leaves them out, unlock levels spread over the story levels and
// every fifth page a reward page. Authored values are checked, not trusted.
class BookBuilder {
public:
    // The number of levels of the longest story line, from the story
    // catalogue (catalogue.json and the sequences it lists).
    static int StoryLevelCount(const std::filesystem::path& storyFolder);

    // The generated book.json text. Faults name the file and the place.
    static std::string Build(const std::filesystem::path& authoredBook, const std::filesystem::path& pagesFolder, int storyLevels);
};

} // namespace page_baker
