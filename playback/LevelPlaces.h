#pragma once

#include <string>
#include <unordered_map>

namespace story {

// Where the story parts of a level scene stand in its file (JSON pointers of
// its timelines, markers, pages and level component), so that a check of the
// level can name the place of what it finds. Kept by the level component.
class LevelPlaces {
public:
    void Note(const void* part, std::string place) { places_[part] = std::move(place); }
    // The place of a part, or "" when it was not read from a file.
    std::string Of(const void* part) const {
        auto it = places_.find(part);
        return it == places_.end() ? std::string() : it->second;
    }

private:
    std::unordered_map<const void*, std::string> places_;
};

} // namespace story
