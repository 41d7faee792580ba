#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

class ConfigReader;

// Settings of the local haptics (section "haptics" of the services file): the
// pulse lengths of the phone's vibrator.
struct HapticsConfig {
    int lightMilliseconds = 20;
    int mediumMilliseconds = 50;

    static HapticsConfig FromJson(const nlohmann::json& section, const std::string& pointer, ConfigReader& reader);
};

} // namespace platform
