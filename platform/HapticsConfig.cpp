/*
 * Fills a default-constructed config (pulses of 20 and 50 milliseconds) from one JSON section; the
 * reader gets the key names first, then each field by reference.
 */
#include "platform/HapticsConfig.h"

#include "platform/ConfigReader.h"

namespace platform {

HapticsConfig HapticsConfig::FromJson(const nlohmann::json& section, const std::string& pointer, ConfigReader& reader) {
    HapticsConfig config;
    reader.CheckKeys(section, pointer, {"lightMilliseconds", "mediumMilliseconds"});
    reader.ReadInt(section, pointer, "lightMilliseconds", config.lightMilliseconds, 0);
    reader.ReadInt(section, pointer, "mediumMilliseconds", config.mediumMilliseconds, 0);
    return config;
}

} // namespace platform
