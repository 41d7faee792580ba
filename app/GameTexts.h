#pragma once

#include "engine/ui/TextTable.h"

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// The game's words in one language per run, from content/text/<language>.json:
// {"language": "zh", "texts": {"Start": "开始", ...}, "captions": {"icon_run_1": "逃跑", ...}}.
class GameTexts {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "zh";
    // The stored setting that picks the language ("zh" or "en").
    static constexpr const char* LANGUAGE_KEY = "Language";

    // The languages the content has a text set for.
    static bool IsKnown(const std::string& language);
    static std::vector<std::string> Languages();
    // The language of a locale such as "en_US.UTF-8" ("en"), or empty when the game has no set for it.
    static std::string FromLocale(const std::string& locale);
    // The stored choice when it names a known language, else the system's, else the default.
    static std::string Choose(const std::string& stored, const std::string& system);

    // Reads the set; a bad file is a content error with its file and place.
    static engine::ui::TextTable Load(const std::filesystem::path& contentRoot, const std::string& language);
    static std::filesystem::path FileOf(const std::filesystem::path& contentRoot, const std::string& language);
};

} // namespace app
