#include "story/LevelID.h"

namespace story {

std::string LevelID::ToString() const {
    // Appended piece by piece: GCC 12 at -O3 misreads "(" + std::string as an overlapping copy.
    std::string text = "(";
    text += story::ToString(story_);
    text += ", ";
    text += std::to_string(index_);
    text += ')';
    return text;
}

} // namespace story
