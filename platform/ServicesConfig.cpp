/*
 * Loads the services file in three layers: Parse turns text into settings, Read adds the file
 * access, and Load also logs the problems found. JSON faults and an unreadable file become entries
 * in the problem list, and the caller still gets a configuration to use.
 */
#include "platform/ServicesConfig.h"

#include "platform/ConfigReader.h"

#include "engine/assets/JsonFaultFinder.h"
#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace platform {

ServicesConfig ServicesConfig::Parse(std::string_view text, const std::string& file) {
    ServicesConfig config;
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        auto [place, what] = engine::JsonFaultFinder::Describe(text, e);
        config.problems.emplace_back(file, place, "not valid JSON (" + what + "); using the defaults");
        return config;
    }
    // The reader is handed the problem list of the configuration being returned, so the config
    // must stay in place while the sections are read.
    ConfigReader reader(file, config.problems);
    if (!root.is_object()) {
        reader.Problem("", "expected an object; using the defaults");
        return config;
    }
    reader.CheckKeys(root, "", {"advertising", "regional", "haptics"});
    // A section that yields no object is skipped and keeps its defaults; the other sections are
    // still read.
    if (const auto* s = reader.ReadObject(root, "", "advertising")) config.advertising = AdvertisingConfig::FromJson(*s, "/advertising", reader);
    if (const auto* s = reader.ReadObject(root, "", "regional")) config.regional = RegionalConfig::FromJson(*s, "/regional", reader);
    if (const auto* s = reader.ReadObject(root, "", "haptics")) config.haptics = HapticsConfig::FromJson(*s, "/haptics", reader);
    return config;
}

ServicesConfig ServicesConfig::Read(const std::filesystem::path& file) {
    const std::string name = file.string();
    ServicesConfig config;
    // Binary mode passes the bytes on unchanged, without line-ending translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        config.problems.emplace_back(name, "", "cannot read the file; using the defaults");
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        config = Parse(text.str(), name);
    }
    return config;
}

ServicesConfig ServicesConfig::Load(const std::filesystem::path& file) {
    ServicesConfig config = Read(file);
    // Logging leaves the list intact, so the caller can still inspect the problems.
    for (const auto& problem : config.problems) engine::Log::Host().error("{}", problem.what());
    return config;
}

} // namespace platform
