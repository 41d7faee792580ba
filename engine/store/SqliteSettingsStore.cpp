#include "engine/store/SqliteSettingsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <stdexcept>

namespace engine {

namespace {

enum Kind { KIND_INT = 0, KIND_FLOAT = 1, KIND_STRING = 2 };

class SqliteError : public std::runtime_error {
public:
    SqliteError(sqlite3* db, const std::string& what)
        : std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory")) {}
};

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

} // namespace

struct SqliteSettingsStore::Db {
    sqlite3* handle = nullptr;
    Statement upsert;
    Statement remove;
    Statement clear;

    // close_v2 waits for the statements, which are finalised after this body.
    ~Db() { sqlite3_close_v2(handle); }

    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(handle, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw std::runtime_error(std::string("Settings store: ") + message);
        }
    }
    void Prepare(Statement& s, const char* sql) {
        if (sqlite3_prepare_v2(handle, sql, -1, &s.stmt, nullptr) != SQLITE_OK) throw SqliteError(handle, "Settings store");
    }
    void Run(Statement& s) {
        const int rc = sqlite3_step(s.stmt);
        sqlite3_reset(s.stmt);
        sqlite3_clear_bindings(s.stmt);
        if (rc != SQLITE_DONE) throw SqliteError(handle, "Settings store write failed");
    }
};

SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& file) : file_(file), db_(std::make_unique<Db>()) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (sqlite3_open_v2(file.string().c_str(), &db_->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        throw SqliteError(db_->handle, "Cannot open settings store " + file.string());
    }
    sqlite3_busy_timeout(db_->handle, 2000);
    // Each statement is its own transaction; with a write-ahead log and full
    // synchronisation a write that returned is on disk.
    db_->Exec("PRAGMA journal_mode=WAL");
    db_->Exec("PRAGMA synchronous=FULL");
    db_->Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    db_->Prepare(db_->upsert, "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    db_->Prepare(db_->remove, "DELETE FROM settings WHERE key = ?1");
    db_->Prepare(db_->clear, "DELETE FROM settings");
    Load();
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

void SqliteSettingsStore::Load() {
    Statement select;
    db_->Prepare(select, "SELECT key, kind, value FROM settings");
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        std::string key = keyText ? keyText : "";
        switch (sqlite3_column_int(select.stmt, 1)) {
        case KIND_INT: cache_[key] = sqlite3_column_int(select.stmt, 2); break;
        case KIND_FLOAT: cache_[key] = static_cast<float>(sqlite3_column_double(select.stmt, 2)); break;
        case KIND_STRING: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 2));
            const int bytes = sqlite3_column_bytes(select.stmt, 2);
            cache_[key] = std::string(text ? text : "", static_cast<std::size_t>(bytes));
            break;
        }
        default: Log::Host().error("Settings store {}: key '{}' has an unknown kind and is ignored", file_.string(), key);
        }
    }
    if (rc != SQLITE_DONE) throw SqliteError(db_->handle, "Cannot read settings store " + file_.string());
}

void SqliteSettingsStore::Write(std::string_view key, const Value& value) {
    auto* s = db_->upsert.stmt;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 2, KIND_INT);
        sqlite3_bind_int(s, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(s, 2, KIND_FLOAT);
        sqlite3_bind_double(s, 3, *f);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int(s, 2, KIND_STRING);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    db_->Run(db_->upsert);
    cache_.insert_or_assign(std::string(key), value);
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::string(defaultValue);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) { Write(key, value); }
void SqliteSettingsStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool SqliteSettingsStore::HasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    sqlite3_bind_text(db_->remove.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    db_->Run(db_->remove);
    auto it = cache_.find(key);
    if (it != cache_.end()) cache_.erase(it);
}

void SqliteSettingsStore::DeleteAll() {
    db_->Run(db_->clear);
    cache_.clear();
}

} // namespace engine
