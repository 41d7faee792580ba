#pragma once

#include "engine/core/Errors.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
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

private:
    const nlohmann::json* Member(const nlohmann::json& object, const std::string& key) const;

    std::string file_;
    std::vector<engine::ContentError>& problems_;
};

} // namespace platform
