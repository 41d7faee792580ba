#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace platform {

// The remote configuration record delivered by the advertising package: keys
// with scalar values (numbers, text or true/false). Readers decide how to
// interpret a value; a key that is absent means "use your default".
class RemoteConfig {
public:
    RemoteConfig() = default;

    // Throws std::invalid_argument for arrays, objects and null, which no remote key carries.
    void Set(const std::string& key, nlohmann::json value);
    void Remove(const std::string& key);
    const nlohmann::json* Find(const std::string& key) const;
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    std::size_t Size() const { return values_.size(); }
    const std::map<std::string, nlohmann::json>& Values() const { return values_; }

    bool operator==(const RemoteConfig&) const = default;

private:
    std::map<std::string, nlohmann::json> values_;
};

} // namespace platform
