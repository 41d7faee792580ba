/*
 * Declares a settings store that keeps its values in a single map for as long as the object lives.
 * SettingsStoreOpener falls back to it when no database can be used.
 */
#pragma once

#include "engine/store/SettingsStore.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

// Settings held in memory only; for tests and tools.
class MemorySettingsStore final : public ISettingsStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    std::size_t Count() const { return values_.size(); }

private:
    using Value = std::variant<int, float, std::string>;
    // The transparent comparison lets find take a string_view without building a string for each
    // lookup.
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace engine
