#pragma once

#include "engine/store/SettingsStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

// Settings in an SQLite database file. Every write is committed before the call
// returns, so a crash right after it loses nothing. Reads come from a copy in
// memory that is loaded when the file is opened.
class SqliteSettingsStore final : public ISettingsStore {
public:
    explicit SqliteSettingsStore(const std::filesystem::path& file);
    ~SqliteSettingsStore() override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Write(std::string_view key, const Value& value);
    void Load();

    struct Db;
    std::filesystem::path file_;
    std::unique_ptr<Db> db_;
    std::map<std::string, Value, std::less<>> cache_;
};

} // namespace engine
