/*
 * Keeps settings in a SQLite table with a full copy in memory. The constructor checks the file,
 * prepares the statements and loads the rows into cache_, or into unreadable_ when a value does
 * not fit its kind; after that the getters look only in cache_. A change updates the memory first,
 * is queued in pending_ and then written by Commit in one transaction. When a write fails the
 * queue stays, and the next change tries all of it again.
 */
#include "engine/store/SqliteSettingsStore.h"

#include "engine/core/Log.h"
#include "engine/store/StoredNumber.h"

#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// These numbers are stored in the kind column, so changing one would make existing files read
// wrongly.
enum Kind { KIND_INT = 0, KIND_FLOAT = 1, KIND_STRING = 2 };

// Owns one prepared statement. It cannot be copied, since two owners would finalise it twice;
// finalising null does nothing.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

std::string Message(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// A file that will never open again, as opposed to a fault of the machine.
bool IsDamage(int code) {
    // Extended codes carry the primary code in the low byte: 267, a form of SQLITE_CORRUPT, masks
    // to 11.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

using StoredValue = std::variant<int, float, std::string>;

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    // Asked for after the text, so that it is the length of the UTF-8 form. Using the length keeps
    // zero bytes inside a value.
    const int bytes = sqlite3_column_bytes(s, column);
    return std::string(text ? text : "", text ? static_cast<std::size_t>(bytes) : 0);
}

// Reads one stored value as its kind; none when it does not fit (an integer
// past int, text that is not a number), with what was stored in `raw`.
std::optional<StoredValue> ReadValue(sqlite3_stmt* s, int kind, std::string& raw) {
    // The type is read before ColumnText, because fetching a number as text converts the column
    // and leaves its type undefined.
    const int type = sqlite3_column_type(s, 2);
    raw = type == SQLITE_NULL ? "NULL" : ColumnText(s, 2);
    switch (kind) {
    case KIND_INT:
        if (type == SQLITE_INTEGER) {
            const auto v = sqlite3_column_int64(s, 2);
            // Checked while still 64 bits wide: 3000000000 gives none instead of a wrapped int.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
            return std::nullopt;
        }
        if (type == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(s, 2);
            // A real is accepted as an integer when it has no fraction and is in range: 3.0 gives
            // 3, 3.5 gives none.
            if (std::trunc(v) == v && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
            return std::nullopt;
        }
        if (type == SQLITE_TEXT) {
            if (auto v = ParseStoredInt(raw)) return *v;
        }
        return std::nullopt;
    case KIND_FLOAT:
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(s, 2);
            // The range is tested as a double, since converting one that is too large for a float
            // is undefined.
            if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) return static_cast<float>(v);
            return std::nullopt;
        }
        if (type == SQLITE_TEXT) {
            if (auto v = ParseStoredFloat(raw)) return *v;
        }
        return std::nullopt;
    case KIND_STRING:
        if (type == SQLITE_NULL) return std::nullopt;
        return raw;
    // A kind number not listed above makes the value unusable, not the whole file.
    default: return std::nullopt;
    }
}

const char* KindName(int kind) {
    switch (kind) {
    case KIND_INT: return "integer";
    case KIND_FLOAT: return "number";
    case KIND_STRING: return "text";
    default: return "kind of value";
    }
}

// Runs the select over every row; returns the last step's result code.
int ReadRows(sqlite3* db, const std::function<void(std::string key, int kind, std::optional<StoredValue> value, const std::string& raw)>& row) {
    // SQLITE_DONE means every row was visited. With another code the read broke off, but the rows
    // before that point have already been handed to the callback.
    Statement select;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &select.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        std::string key = ColumnText(select.stmt, 0);
        const int kind = sqlite3_column_int(select.stmt, 1);
        std::string raw;
        auto value = ReadValue(select.stmt, kind, raw);
        row(std::move(key), kind, std::move(value), raw);
    }
    return rc;
}

} // namespace

struct SqliteSettingsStore::Db {
    sqlite3* handle = nullptr;
    Statement upsert;
    Statement remove;
    Statement clear;

    // close_v2 waits for the statements, which are finalised after this body.
    ~Db() { sqlite3_close_v2(handle); }

    int Exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); }
    // Runs a bound statement once and makes it ready for the next use. The result is taken before
    // the reset, and SQLITE_DONE becomes SQLITE_OK so that Commit can test one code throughout.
    int Run(Statement& s) {
        const int rc = sqlite3_step(s.stmt);
        sqlite3_reset(s.stmt);
        sqlite3_clear_bindings(s.stmt);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
};

// Throws SettingsStoreOpenError on failure. Its damaged flag decides whether SettingsStoreOpener
// moves the file aside or leaves it in place.
SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& file, std::shared_ptr<StoreHealth> health)
    : file_(file), health_(std::move(health)), db_(std::make_unique<Db>()) {
    const std::string name = file.string();
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        // A folder or other non-file under this name counts as damage, so it is moved out of the
        // way like a broken database.
        throw SettingsStoreOpenError("Settings store " + name + " is not a file", true);
    }
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) throw SettingsStoreOpenError("Cannot make the folder of settings store " + name + ": " + ec.message(), false);
    }
    // Always throws. In the schema stage a plain SQLITE_ERROR also counts as damage: a settings
    // table without a kind column, for example, fails there when the upsert is prepared.
    auto fail = [&](int rc, const std::string& what, bool schemaStage = false) {
        const bool damaged = IsDamage(rc) || (schemaStage && (rc & 0xff) == SQLITE_ERROR);
        throw SettingsStoreOpenError(what + " " + name + ": " + Message(db_->handle), damaged);
    };
    int rc = sqlite3_open_v2(name.c_str(), &db_->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) fail(rc, "Cannot open settings store");
    sqlite3_extended_result_codes(db_->handle, 1);
    // Waits up to two seconds for a lock held by another connection before giving up as busy.
    sqlite3_busy_timeout(db_->handle, 2000);
    // Each statement is its own transaction; with a write-ahead log and full
    // synchronisation a write that returned is on disk.
    if ((rc = db_->Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) fail(rc, "Cannot open settings store");
    if ((rc = db_->Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) fail(rc, "Cannot open settings store");
    {
        // A damaged file can open and fail only later, on the page a read reaches.
        Statement check;
        if ((rc = sqlite3_prepare_v2(db_->handle, "PRAGMA quick_check", -1, &check.stmt, nullptr)) != SQLITE_OK) fail(rc, "Cannot check settings store");
        rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) fail(rc, "Cannot check settings store");
        // An intact database gives the single row "ok"; otherwise the first row describes a
        // problem.
        const std::string verdict = ColumnText(check.stmt, 0);
        if (verdict != "ok") throw SettingsStoreOpenError("Settings store " + name + " is damaged: " + verdict, true);
    }
    // The value column has no declared type, so SQLite keeps a value in the type it was bound
    // with. An existing table is left as it is, whatever its columns.
    if ((rc = db_->Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)")) != SQLITE_OK) {
        fail(rc, "Cannot set up settings store", true);
    }
    auto prepare = [&](Statement& s, const char* sql) {
        if ((rc = sqlite3_prepare_v2(db_->handle, sql, -1, &s.stmt, nullptr)) != SQLITE_OK) fail(rc, "Cannot set up settings store", true);
    };
    prepare(db_->upsert, "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    prepare(db_->remove, "DELETE FROM settings WHERE key = ?1");
    prepare(db_->clear, "DELETE FROM settings");
    // Runs last, once the table is known to exist.
    Load();
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

void SqliteSettingsStore::Load() {
    const int rc = ReadRows(db_->handle, [this](std::string key, int kind, std::optional<Value> value, const std::string& raw) {
        if (value) {
            cache_.insert_or_assign(std::move(key), std::move(*value));
            return;
        }
        // The log shows at most the first 64 bytes of the stored value.
        Log::Host().error("Settings store {}: stored \"{}\" = {} is not a usable {}; the default is used and the stored value is kept",
                          file_.string(), key, raw.size() > 64 ? raw.substr(0, 64) + "..." : raw, KindName(kind));
        // Kept apart from cache_, so HasKey still finds the key while the getters give the
        // default. The row stays in the file until the key is changed or everything is deleted.
        unreadable_.insert_or_assign(std::move(key), raw);
    });
    // A store that was only partly read is refused, since missing values would silently read as
    // defaults.
    if (rc != SQLITE_DONE) {
        throw SettingsStoreOpenError("Cannot read settings store " + file_.string() + ": " + Message(db_->handle),
                                     IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR);
    }
}

// Copies the usable values of a database file into another store through its setters. A read that
// breaks off leaves the values handed over so far and their count, with whole false; a path that
// is not a regular file gives zero values.
SqliteSettingsStore::ReadResult SqliteSettingsStore::ReadInto(const std::filesystem::path& file, ISettingsStore& into) {
    ReadResult result;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return result;
    // Immutable: nothing is written, not even the side files a shared read would make.
    char* uri = sqlite3_mprintf("file:%q?immutable=1", std::filesystem::absolute(file, ec).string().c_str());
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri, &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_free(uri);
    if (rc == SQLITE_OK) {
        rc = ReadRows(db, [&into, &result](const std::string& key, int, std::optional<Value> value, const std::string&) {
            if (!value) return;
            if (auto* i = std::get_if<int>(&*value)) into.SetInt(key, *i);
            else if (auto* f = std::get_if<float>(&*value)) into.SetFloat(key, *f);
            else into.SetString(key, std::get<std::string>(*value));
            ++result.values;
        });
    }
    // Also closes after a failed open, which can still leave a handle behind.
    sqlite3_close_v2(db);
    result.whole = rc == SQLITE_DONE;
    return result;
}

void SqliteSettingsStore::SetSizeLimit(std::int64_t bytes) {
    // Used when the page size cannot be queried.
    int pageSize = 4096;
    Statement s;
    if (sqlite3_prepare_v2(db_->handle, "PRAGMA page_size", -1, &s.stmt, nullptr) == SQLITE_OK && sqlite3_step(s.stmt) == SQLITE_ROW) {
        pageSize = sqlite3_column_int(s.stmt, 0);
    }
    // Rounds down to whole pages but keeps at least one: 10000 bytes at 4096 a page give 2. Zero
    // or less lifts the limit to 1073741823 pages. SQLite does not go below the file's present
    // size.
    const std::int64_t pages = bytes <= 0 ? 1073741823 : std::max<std::int64_t>(1, bytes / pageSize);
    const std::string sql = "PRAGMA max_page_count=" + std::to_string(pages);
    db_->Exec(sql.c_str());
}

// The common path of the setters and DeleteKey; no value means delete. The memory is updated
// before the write, so the getters see the change even when the write fails.
void SqliteSettingsStore::Change(std::string_view key, std::optional<Value> value) {
    std::string name(key);
    // The new value or the deletion replaces the stored one that could not be used.
    if (auto it = unreadable_.find(key); it != unreadable_.end()) unreadable_.erase(it);
    if (value) {
        cache_.insert_or_assign(name, *value);
    } else if (auto it = cache_.find(key); it != cache_.end()) {
        cache_.erase(it);
    }
    // One entry per key: a later change to a key replaces the one still waiting. A deletion is
    // queued as an empty value, because the row may still be in the file.
    pending_.insert_or_assign(std::move(name), std::move(value));
    Commit();
}

void SqliteSettingsStore::Commit() {
    if (!WritesPending()) return;
    // Everything held back goes in one transaction with the newest change, so
    // the file never holds a newer value next to an older one it replaced.
    int rc = db_->Exec("BEGIN IMMEDIATE");
    // The clear goes before the queued changes: DeleteAll empties the queue, so whatever is in it
    // now was set afterwards and must survive.
    if (rc == SQLITE_OK && clearPending_) rc = db_->Run(db_->clear);
    // Stops at the first failure. The entries are not removed one by one, since a rollback undoes
    // those already run.
    for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        if (!value) {
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
            sqlite3_bind_text(db_->remove.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            rc = db_->Run(db_->remove);
            continue;
        }
        auto* s = db_->upsert.stmt;
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (auto* i = std::get_if<int>(&*value)) {
            sqlite3_bind_int(s, 2, KIND_INT);
            sqlite3_bind_int(s, 3, *i);
        } else if (auto* f = std::get_if<float>(&*value)) {
            sqlite3_bind_int(s, 2, KIND_FLOAT);
            // Widening to double is exact, so the same float comes back on load.
            sqlite3_bind_double(s, 3, *f);
        } else {
            const auto& text = std::get<std::string>(*value);
            sqlite3_bind_int(s, 2, KIND_STRING);
            sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        rc = db_->Run(db_->upsert);
    }
    if (rc == SQLITE_OK) rc = db_->Exec("COMMIT");
    if (rc == SQLITE_OK) {
        // Forgotten only after the commit has succeeded.
        pending_.clear();
        clearPending_ = false;
        if (failing_) {
            failing_ = false;
            Log::Host().info("Settings store {}: writes succeed again; the values held in memory are written", file_.string());
            if (health_) health_->Recovered();
        }
        return;
    }
    // Taken before the rollback, which would overwrite the connection's last error.
    const std::string message = Message(db_->handle);
    // Autocommit is off only inside a transaction. When BEGIN failed or SQLite has already rolled
    // back, there is nothing to undo.
    if (!sqlite3_get_autocommit(db_->handle)) db_->Exec("ROLLBACK");
    // A run of failures is reported to the health once, at its start; failing_ is reset by the
    // next successful commit, which reports the recovery.
    if (!failing_) {
        failing_ = true;
        Log::Host().error("Settings store {}: write failed ({}); the values are kept in memory and written with the next write",
                          file_.string(), message);
        if (health_) health_->Report(StoreHealth::Problem::WriteFailed);
    } else {
        // A waiting clear counts as one change: with two values set after it, the log says 3.
        Log::Host().warn("Settings store {}: write failed again ({}); {} change(s) held in memory", file_.string(), message,
                         pending_.size() + (clearPending_ ? 1 : 0));
    }
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    // A number stored as text is parsed at each read; the cached value stays text.
    if (auto* text = std::get_if<std::string>(&it->second)) return ParseStoredInt(*text).value_or(defaultValue);
    return defaultValue;
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    if (auto* text = std::get_if<std::string>(&it->second)) return ParseStoredFloat(*text).value_or(defaultValue);
    return defaultValue;
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::string(defaultValue);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) { Change(key, Value(value)); }
void SqliteSettingsStore::SetFloat(std::string_view key, float value) { Change(key, Value(value)); }
void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) { Change(key, Value(std::string(value))); }

// True for an unusable value as well, although the getters give the default for it.
bool SqliteSettingsStore::HasKey(std::string_view key) const { return cache_.find(key) != cache_.end() || unreadable_.find(key) != unreadable_.end(); }

void SqliteSettingsStore::DeleteKey(std::string_view key) { Change(key, std::nullopt); }

void SqliteSettingsStore::DeleteAll() {
    cache_.clear();
    unreadable_.clear();
    // Changes still waiting are dropped, as the clear would remove them anyway. The flag keeps the
    // clear itself waiting if this commit fails.
    pending_.clear();
    clearPending_ = true;
    Commit();
}

} // namespace engine
