/*
 * Keeps scalar values by key, checking them on entry so that readers need not expect null, arrays
 * or objects.
 */
#include "platform/RemoteConfig.h"

#include <stdexcept>

namespace platform {

void RemoteConfig::Set(const std::string& key, nlohmann::json value) {
    // The library counts null as primitive, so it needs its own test.
    if (!value.is_primitive() || value.is_null()) {
        throw std::invalid_argument("Remote configuration value \"" + key + "\" must be a number, a text or true/false");
    }
    values_[key] = std::move(value);
}

void RemoteConfig::Remove(const std::string& key) { values_.erase(key); }

const nlohmann::json* RemoteConfig::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

} // namespace platform
