#pragma once

#include "engine/store/SettingsStore.h"
#include "engine/store/StoreHealth.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace engine {

// A settings database that cannot be opened. `Damaged` tells a file that will
// never open again (not a database, corrupt, a folder in its place) from a
// passing fault of the machine (full disk, read-only folder).
class SettingsStoreOpenError : public std::runtime_error {
public:
    SettingsStoreOpenError(const std::string& what, bool damaged) : std::runtime_error(what), damaged(damaged) {}
    bool damaged;
};

// Settings in an SQLite database file. Every write is committed before the call
// returns, so a crash right after it loses nothing. Reads come from a copy in
// memory that is loaded when the file is opened.
//
// A write that fails (full disk) never reaches the caller: it is logged, the
// value stays in memory, and it is written with the next write that succeeds.
// A stored value that cannot be read as its kind is logged, reads as the
// default, and stays in the file until the game writes that key.
class SqliteSettingsStore final : public ISettingsStore {
public:
    // Opens or creates the database and checks it; throws SettingsStoreOpenError.
    explicit SqliteSettingsStore(const std::filesystem::path& file, std::shared_ptr<StoreHealth> health = nullptr);
    ~SqliteSettingsStore() override;

    // What ReadInto read: the values copied, and whether the whole file could be read.
    struct ReadResult {
        std::size_t values = 0;
        bool whole = false;
    };
    // Copies every readable value of a database into another store without changing
    // the file. A damaged file is read as far as it can be: the values read before
    // the damage are copied, and the result says the read did not get through.
    static ReadResult ReadInto(const std::filesystem::path& file, ISettingsStore& into);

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
    // Writes that are held in memory because the last attempt failed.
    bool WritesPending() const { return clearPending_ || !pending_.empty(); }
    // Caps the size of the file (0: no cap); a write past it fails like one on a full disk.
    void SetSizeLimit(std::int64_t bytes);

private:
    using Value = std::variant<int, float, std::string>;
    void Change(std::string_view key, std::optional<Value> value);
    void Commit();
    void Load();

    struct Db;
    std::filesystem::path file_;
    std::shared_ptr<StoreHealth> health_;
    std::unique_ptr<Db> db_;
    std::map<std::string, Value, std::less<>> cache_;
    // Keys whose stored value could not be read; they are left as they are.
    std::map<std::string, std::string, std::less<>> unreadable_;
    // Changes not yet in the file: a value to write, or none to delete.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool clearPending_ = false;
    bool failing_ = false;
};

} // namespace engine
