/*
 * Builds the regional settings from a JSON section, starting from the defaults in the struct and
 * overwriting what the section supplies. Wrong values are reported through the reader instead of
 * being thrown, so one bad key does not stop the rest from being read. Placements are read on top
 * of a starting placement, and PlacementFor later picks the named one or the default.
 */
#include "platform/RegionalConfig.h"

#include "platform/ConfigReader.h"

namespace platform {

namespace {

// The placement comes in by value holding the starting settings, and keys the object lacks keep
// them. An object with only "kind": "banner", read over a start whose result is Success, gives a
// banner that still ends with Success.
RegionalConfig::Placement ReadPlacement(const nlohmann::json& object, const std::string& pointer, ConfigReader& reader,
                                        RegionalConfig::Placement placement) {
    reader.CheckKeys(object, pointer, {"ready", "result", "seconds", "minLevel", "kind"});
    reader.ReadBool(object, pointer, "ready", placement.ready);
    if (auto it = object.find("result"); it != object.end()) {
        // The type is checked first because get would throw on a value that is not a string. A
        // wrong type and an unknown word both end in the problem below, and the result keeps its
        // starting value.
        auto parsed = it->is_string() ? ParseAdResult(it->get<std::string>()) : std::nullopt;
        if (parsed) placement.result = *parsed;
        else reader.Problem(ConfigReader::Child(pointer, "result"), "expected \"success\", \"failure\" or \"not_ready\"");
    }
    reader.ReadSeconds(object, pointer, "seconds", placement.seconds);
    reader.ReadInt(object, pointer, "minLevel", placement.minLevel, 1);
    if (auto it = object.find("kind"); it != object.end()) {
        using Kind = RegionalConfig::Placement::Kind;
        // A value that is not text matches no known kind, so it is reported like an unknown word
        // and the starting kind stays.
        const std::string kind = it->is_string() ? it->get<std::string>() : std::string();
        if (kind == "rewarded") placement.kind = Kind::Rewarded;
        else if (kind == "interstitial") placement.kind = Kind::Interstitial;
        else if (kind == "banner") placement.kind = Kind::Banner;
        else reader.Problem(ConfigReader::Child(pointer, "kind"), "expected \"rewarded\", \"interstitial\" or \"banner\"");
    }
    return placement;
}

// Text values; numbers and true/false are taken in their JSON text form.
void ReadTexts(const nlohmann::json& object, const std::string& pointer, ConfigReader& reader, std::map<std::string, std::string>& out) {
    // Strings are taken with get, as dump would put quotes around them. The number 3 becomes "3"
    // and true becomes "true"; null, arrays and objects are reported and their keys left out.
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) out[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean()) out[key] = value.dump();
        else reader.Problem(ConfigReader::Child(pointer, key), "expected a text");
    }
}

} // namespace

// The fallback is the whole default placement, with no merging here. The reference points into
// this configuration, so it must not outlive it.
const RegionalConfig::Placement& RegionalConfig::PlacementFor(const std::string& name) const {
    auto it = placements.find(name);
    return it == placements.end() ? defaultPlacement : it->second;
}

RegionalConfig RegionalConfig::FromJson(const nlohmann::json& section, const std::string& pointer, ConfigReader& reader) {
    RegionalConfig config;
    // Keep this list in step with the reads below: a new setting has to be added in both places.
    reader.CheckKeys(section, pointer,
                     {"projectId", "channel", "values", "switches", "switchSeconds", "gameConfigSucceeds", "gameConfigSeconds",
                      "exitDialog", "noAds", "defaultPlacement", "placements"});
    reader.ReadString(section, pointer, "projectId", config.projectId);
    reader.ReadString(section, pointer, "channel", config.channel);
    // Without a usable object the pointer is null and the map stays as it was, here empty.
    if (const auto* v = reader.ReadObject(section, pointer, "values")) ReadTexts(*v, ConfigReader::Child(pointer, "values"), reader, config.values);
    if (const auto* s = reader.ReadObject(section, pointer, "switches")) {
        ReadTexts(*s, ConfigReader::Child(pointer, "switches"), reader, config.switches);
    }
    reader.ReadSeconds(section, pointer, "switchSeconds", config.switchSeconds);
    reader.ReadBool(section, pointer, "gameConfigSucceeds", config.gameConfigSucceeds);
    reader.ReadSeconds(section, pointer, "gameConfigSeconds", config.gameConfigSeconds);
    reader.ReadBool(section, pointer, "exitDialog", config.exitDialog);
    reader.ReadBool(section, pointer, "noAds", config.noAds);
    // The start argument carries the settings a placement begins with, which ReadPlacement then
    // overrides key by key.
    reader.ReadPlacements(section, pointer, config.defaultPlacement, config.placements,
                          [&reader](const nlohmann::json& object, const std::string& where, auto start) { return ReadPlacement(object, where, reader, start); });
    return config;
}

} // namespace platform
