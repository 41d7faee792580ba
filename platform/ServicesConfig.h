#pragma once

#include "platform/AdvertisingConfig.h"
#include "platform/HapticsConfig.h"
#include "platform/RegionalConfig.h"

#include "engine/core/Errors.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The services file: one JSON object with the sections "advertising",
// "regional" and "haptics". Anything absent takes its default; anything wrong
// is listed in `problems` (file, JSON pointer, what is wrong) and also takes
// its default, so a bad file never stops the game.
class ServicesConfig {
public:
    AdvertisingConfig advertising;
    RegionalConfig regional;
    HapticsConfig haptics;
    std::vector<engine::ContentError> problems;

    // `file` names the text in the problems.
    static ServicesConfig Parse(std::string_view text, const std::string& file);
    // Reads and parses the file; an unreadable file is a problem too.
    static ServicesConfig Read(const std::filesystem::path& file);
    // Reads the file and reports each problem on the host log.
    static ServicesConfig Load(const std::filesystem::path& file);
};

} // namespace platform
