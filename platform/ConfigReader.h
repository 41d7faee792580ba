#pragma once

#include "engine/core/Errors.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace platform {

// Reads typed values out of a parsed services file. Every problem is kept with
// the file, the JSON pointer of the value and what is wrong; the value it
// concerns keeps its default, so one bad entry never discards the others.
class ConfigReader {
public:
    ConfigReader(std::string file, std::vector<engine::ContentError>& problems);

    const std::string& File() const { return file_; }
    void Problem(const std::string& pointer, const std::string& what);

    // Each Read leaves `out` alone when the key is absent or its value is wrong.
    void ReadBool(const nlohmann::json& object, const std::string& pointer, const std::string& key, bool& out);
    void ReadSeconds(const nlohmann::json& object, const std::string& pointer, const std::string& key, double& out);
    void ReadInt(const nlohmann::json& object, const std::string& pointer, const std::string& key, int& out, int minimum);
    void ReadString(const nlohmann::json& object, const std::string& pointer, const std::string& key, std::string& out);
    // The member when it is an object; a problem and null when it is something else.
    const nlohmann::json* ReadObject(const nlohmann::json& object, const std::string& pointer, const std::string& key);
    // Reports members of `object` that are not among `known`.
    void CheckKeys(const nlohmann::json& object, const std::string& pointer, std::initializer_list<const char*> known);

    // "/a/b" joined with a key, with '~' and '/' escaped as JSON pointers require.
    static std::string Child(const std::string& pointer, const std::string& key);

    // The "defaultPlacement" and "placements" members of a section: every
    // listed placement starts from the default and changes what it names.
    // `readOne(object, pointer, start)` reads one placement from its start.
    template <class Placement, class ReadOne>
    void ReadPlacements(const nlohmann::json& section, const std::string& pointer, Placement& defaults,
                        std::map<std::string, Placement>& placements, ReadOne readOne) {
        if (const auto* d = ReadObject(section, pointer, "defaultPlacement")) defaults = readOne(*d, Child(pointer, "defaultPlacement"), defaults);
        const auto* list = ReadObject(section, pointer, "placements");
        if (!list) return;
        const auto listPointer = Child(pointer, "placements");
        for (const auto& [name, value] : list->items()) {
            const auto where = Child(listPointer, name);
            if (!value.is_object()) {
                Problem(where, "expected an object");
                continue;
            }
            placements[name] = readOne(value, where, defaults);
        }
    }

private:
    const nlohmann::json* Member(const nlohmann::json& object, const std::string& key) const;

    std::string file_;
    std::vector<engine::ContentError>& problems_;
};

} // namespace platform
