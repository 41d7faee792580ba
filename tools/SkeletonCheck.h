#pragma once

#include <filesystem>
#include <ostream>

namespace tools {

// Reads every skeleton file of the content (skeletons/**/*.json), also those
// no scene uses yet, the way the game reads them: a bad bone, animation,
// state, trigger or transition is told with the file and the place in it.
// Returns how many files are bad.
int CheckSkeletonFiles(const std::filesystem::path& contentRoot, std::ostream& errors);

} // namespace tools
