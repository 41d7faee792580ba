/*
 * Builds the advertising settings from JSON and looks up the settings of a placement by name.
 * FromJson starts from the defaults and lets the reader overwrite only what is present and valid,
 * so a faulty entry is reported without stopping the rest.
 */
#include "platform/AdvertisingConfig.h"

#include "platform/ConfigReader.h"

namespace platform {

namespace {

// The placement comes in by value already holding its starting settings, so keys absent from the
// object keep them.
AdvertisingConfig::Placement ReadPlacement(const nlohmann::json& object, const std::string& pointer, ConfigReader& reader,
                                           AdvertisingConfig::Placement placement) {
    reader.CheckKeys(object, pointer, {"rewarded", "interstitial", "grantsReward", "seconds"});
    reader.ReadBool(object, pointer, "rewarded", placement.rewarded);
    reader.ReadBool(object, pointer, "interstitial", placement.interstitial);
    reader.ReadBool(object, pointer, "grantsReward", placement.grantsReward);
    reader.ReadSeconds(object, pointer, "seconds", placement.seconds);
    return placement;
}

} // namespace

// The result refers into this config, so it must not be kept beyond the config's life or a change
// to its placements.
const AdvertisingConfig::Placement& AdvertisingConfig::PlacementFor(const std::string& name) const {
    auto it = placements.find(name);
    return it == placements.end() ? defaultPlacement : it->second;
}

AdvertisingConfig AdvertisingConfig::FromJson(const nlohmann::json& section, const std::string& pointer, ConfigReader& reader) {
    AdvertisingConfig config;
    reader.CheckKeys(section, pointer, {"initialisationSeconds", "ratePopup", "defaultPlacement", "placements", "remoteConfig"});
    reader.ReadSeconds(section, pointer, "initialisationSeconds", config.initialisationSeconds);
    reader.ReadBool(section, pointer, "ratePopup", config.ratePopup);
    reader.ReadPlacements(section, pointer, config.defaultPlacement, config.placements,
                          [&reader](const nlohmann::json& object, const std::string& where, auto start) { return ReadPlacement(object, where, reader, start); });
    if (const auto* remote = reader.ReadObject(section, pointer, "remoteConfig")) {
        const auto remotePointer = ConfigReader::Child(pointer, "remoteConfig");
        for (const auto& [key, value] : remote->items()) {
            // The JSON library counts null as primitive, so it needs its own test; arrays and
            // objects fail the first one. A rejected entry is reported and the loop goes on.
            if (!value.is_primitive() || value.is_null()) {
                reader.Problem(ConfigReader::Child(remotePointer, key), "expected a number, a text or true/false");
                continue;
            }
            config.remoteConfig.Set(key, value);
        }
    }
    return config;
}

} // namespace platform
