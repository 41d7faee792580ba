#include "story/LevelID.h"

namespace story {

std::string LevelID::ToString() const { return "(" + std::string(story::ToString(story_)) + ", " + std::to_string(index_) + ")"; }

} // namespace story
