/*
 * Loads each skeleton file only to see whether loading throws, writes the message of each failure
 * and counts them. The loaded skeletons are dropped at once.
 */
#include "tools/SkeletonCheck.h"

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace tools {

int CheckSkeletonFiles(const std::filesystem::path& contentRoot, std::ostream& errors) {
    const auto folder = contentRoot / "skeletons";
    // Content without a skeletons folder counts as having no bad files.
    if (!std::filesystem::is_directory(folder)) return 0;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting keeps the messages in the same order from run
    // to run.
    std::sort(files.begin(), files.end());
    int bad = 0;
    for (const auto& file : files) {
        // Caught per file, so one bad file does not hide the problems of those after it.
        try {
            engine::skeleton::SkeletonJson::Load(file);
        } catch (const std::exception& e) {
            errors << e.what() << std::endl;
            ++bad;
        }
    }
    return bad;
}

} // namespace tools
