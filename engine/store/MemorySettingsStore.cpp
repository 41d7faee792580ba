/*
 * Answers the settings calls from one map of typed values. The setters replace the value together
 * with its kind, and the getters give the default when the key is missing or holds another kind,
 * apart from text that parses as the number asked for.
 */
#include "engine/store/MemorySettingsStore.h"

#include "engine/store/StoredNumber.h"

namespace engine {

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // An int is not converted to float or the other way round: after SetFloat("x", 2), GetInt("x",
    // 7) gives 7.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    if (auto* text = std::get_if<std::string>(&it->second)) return ParseStoredInt(*text).value_or(defaultValue);
    return defaultValue;
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    if (auto* text = std::get_if<std::string>(&it->second)) return ParseStoredFloat(*text).value_or(defaultValue);
    return defaultValue;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

// Replaces whatever kind the key held before, so a key has one value at a time.
void MemorySettingsStore::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }
void MemorySettingsStore::SetFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemorySettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemorySettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an unknown key does nothing.
    if (it != values_.end()) values_.erase(it);
}

void MemorySettingsStore::DeleteAll() { values_.clear(); }

} // namespace engine
