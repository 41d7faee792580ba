#include "platform/ServicesConfig.h"

#include "platform/ConfigReader.h"

#include "engine/assets/JsonFaultFinder.h"
#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace platform {

namespace {

// "line 3, column 7" of a byte offset, for syntax errors a JSON pointer cannot name.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

ServicesConfig ServicesConfig::Parse(std::string_view text, const std::string& file) {
    ServicesConfig config;
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The byte position points just past the offending character.
        const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        std::string what = e.what();
        if (auto colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
        config.problems.emplace_back(file, LineAndColumn(text, at), "not valid JSON (" + what + "); using the defaults");
        return config;
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double ("1e400") is reported without a place; find it.
        const auto fault = engine::JsonFaultFinder::Find(text);
        config.problems.emplace_back(file, fault ? LineAndColumn(text, fault->offset) : "",
                                     "not valid JSON (" + (fault ? fault->what : std::string(e.what())) + "); using the defaults");
        return config;
    }
    ConfigReader reader(file, config.problems);
    if (!root.is_object()) {
        reader.Problem("", "expected an object; using the defaults");
        return config;
    }
    reader.CheckKeys(root, "", {"advertising", "regional", "haptics"});
    if (const auto* s = reader.ReadObject(root, "", "advertising")) config.advertising = AdvertisingConfig::FromJson(*s, "/advertising", reader);
    if (const auto* s = reader.ReadObject(root, "", "regional")) config.regional = RegionalConfig::FromJson(*s, "/regional", reader);
    if (const auto* s = reader.ReadObject(root, "", "haptics")) config.haptics = HapticsConfig::FromJson(*s, "/haptics", reader);
    return config;
}

ServicesConfig ServicesConfig::Read(const std::filesystem::path& file) {
    const std::string name = file.string();
    ServicesConfig config;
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
    for (const auto& problem : config.problems) engine::Log::Host().error("{}", problem.what());
    return config;
}

} // namespace platform
