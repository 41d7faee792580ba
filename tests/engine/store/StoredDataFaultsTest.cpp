// Stored data that is damaged, unwritable or of the wrong shape never stops
// the game and never destroys what was stored.

#include "engine/core/Log.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SettingsStoreOpener.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

std::filesystem::path FreshDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("store-faults-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// 2026-12-30 07:30:00 UTC.
const auto NOW = std::chrono::system_clock::time_point(std::chrono::seconds(1798615800));

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on a database file the way another program would.
void Sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before sqlite3_free releases it, and the database is closed before the
    // result is checked, so a failed statement leaves no connection open.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Reads through a connection of its own and gives the value as text whatever type it is stored as,
// so a number can be compared digit by digit. A missing key gives "(none)". The text is copied
// into out before sqlite3_finalize, which ends the life of SQLite's pointer.
std::string StoredValue(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string out = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "(none)";
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// A database with real progress in it, closed.
void WriteProgress(const std::filesystem::path& file) {
    // Stores 61 values: one number and 60 strings of 900 letters, where page0 is all 'a', page25
    // all 'z' and page26 'a' again. Leaving the function closes the store, and with its last
    // connection gone SQLite brings a write-ahead log back into the main file, the one the callers
    // damage.
    SqliteSettingsStore store(file);
    store.SetInt("LastUnlocked", 7);
    // Enough pages that cutting the file in half leaves it inconsistent.
    for (int i = 0; i < 60; ++i) store.SetString("page" + std::to_string(i), std::string(900, static_cast<char>('a' + i % 26)));
}

// The page size a database file's header gives.
std::size_t PageSize(const std::filesystem::path& file) {
    // SQLite's header is 100 bytes long and keeps the page size in bytes 16 and 17, high byte
    // first: 0x10 0x00 gives 16 << 8 | 0 = 4096. 65536 does not fit in two bytes and is stored as
    // 1. The casts keep bytes from 0x80 up from turning negative. A file too short for a header
    // gives 0.
    const std::string header = ReadFile(file).substr(0, 100);
    if (header.size() < 100) return 0;
    const unsigned raw = static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17]);
    return raw == 1 ? 65536 : raw;
}

// Overwrites the start of a page of a database file (pages count from 1; 0 is
// the last one), the way a bad sector or a stray write spoils one.
void SpoilPage(const std::filesystem::path& file, std::size_t page, std::size_t bytes) {
    const std::size_t pageSize = PageSize(file);
    ASSERT_GT(pageSize, 0u);
    if (page == 0) page = std::filesystem::file_size(file) / pageSize;
    // Opening for reading and writing keeps the rest of the file, which output alone would
    // truncate. With pages of 4096 bytes, page 3 starts at (3 - 1) * 4096 = 8192. For page 0, a
    // file of 81920 bytes gives page 20, which starts at 77824.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>((page - 1) * pageSize));
    out << std::string(bytes, '\xff');
    ASSERT_TRUE(out.good());
}

// How many rows a full read of the settings table gets through, as another program would read them.
int RowsAnotherProgramReads(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Read-only, so that counting does not write to the damaged database. A row that cannot be
    // read ends the loop just as the end of the table does, and a query that cannot be prepared
    // gives 0.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    int rows = 0;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) ++rows;
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path& file)> damage;
    // Whether the file is kept byte for byte (a readable database is switched to its write-ahead log first).
    bool exact = true;
};

class DamagedStore : public ::testing::TestWithParam<DamageCase> {
protected:
    std::filesystem::path dir = FreshDir();
    void TearDown() override { std::filesystem::remove_all(dir); }
};

} // namespace

// The damage is done and its bytes are taken before Open, since afterwards the same path holds the
// new database. Passing NOW fixes the name under which the old one must turn up.
TEST_P(DamagedStore, IsMovedAsideUnderATimestampAndAFreshOneStarts) {
    const auto file = dir / "settings.db";
    GetParam().damage(file);
    // Bytes are compared only for a regular file whose case asks for it. The folder is just
    // checked for being there under its new name.
    const bool wasFile = std::filesystem::is_regular_file(file) && GetParam().exact;
    const std::string before = wasFile ? ReadFile(file) : "";
    LogCapture log;
    auto health = std::make_shared<StoreHealth>();

    auto store = SettingsStoreOpener::Open(file, health, NOW);
    // Open can also answer with a store in memory, so the type is checked as well as the values.
    ASSERT_TRUE(std::dynamic_pointer_cast<SqliteSettingsStore>(store)) << "a fresh database in the same place";
    EXPECT_TRUE(health->Healthy());
    store->SetInt("LastUnlocked", 2);

    const auto aside = dir / "settings.db.broken-20261230-073000";
    ASSERT_TRUE(std::filesystem::exists(aside));
    if (wasFile) {
        EXPECT_TRUE(ReadFile(aside) == before) << "kept byte for byte";
    }
    EXPECT_TRUE(log.Has(aside.string())) << "the log names where the old one went";
    store.reset();
    SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("LastUnlocked"), 2);
}

// Being a database that SQLite can open is not enough: OtherTable is a valid one, but its settings
// table has no key or value column. FolderInItsPlace puts a folder with something in it at the
// path, so moving aside has to work for more than files.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedStore,
    ::testing::Values(DamageCase{"Truncated",
                                 [](const std::filesystem::path& file) {
                                     WriteProgress(file);
                                     std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
                                 }},
                      DamageCase{"RandomBytes",
                                 [](const std::filesystem::path& file) {
                                     // The fixed seed gives the same 8192 bytes on every run.
                                     std::mt19937 random(5);
                                     std::string bytes(8192, '\0');
                                     for (auto& b : bytes) b = static_cast<char>(random());
                                     WriteFile(file, bytes);
                                 }},
                      DamageCase{"FolderInItsPlace", [](const std::filesystem::path& file) { std::filesystem::create_directories(file / "inside"); }},
                      DamageCase{"OtherTable", [](const std::filesystem::path& file) { Sql(file, "CREATE TABLE settings (name TEXT)"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SalvageCase {
    const char* name;
    std::function<void(const std::filesystem::path& file)> damage;
    bool everyValue; // whether every stored value can still be read
};

class DamagedStoreWithProgress : public ::testing::TestWithParam<SalvageCase> {
protected:
    std::filesystem::path dir = FreshDir();
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_P(DamagedStoreWithProgress, KeepsWhatCanStillBeReadAndTellsThePlayerOnce) {
    const auto file = dir / "settings.db";
    WriteProgress(file);
    GetParam().damage(file);
    const int readable = RowsAnotherProgramReads(file);
    const std::string before = ReadFile(file);
    LogCapture log;
    auto health = std::make_shared<StoreHealth>();
    std::vector<StoreHealth::Problem> reports;
    // Subscribed before Open, because the report is made while the store is being opened.
    auto sub = health->Reported().Subscribe([&](StoreHealth::Problem p) { reports.push_back(p); });

    auto store = SettingsStoreOpener::Open(file, health, NOW);
    ASSERT_TRUE(std::dynamic_pointer_cast<SqliteSettingsStore>(store)) << "a fresh database in the same place";
    EXPECT_EQ(ReadFile(dir / "settings.db.broken-20261230-073000"), before) << "the damaged file is kept as it was";
    EXPECT_EQ(store->GetInt("LastUnlocked"), 7);
    int pages = 0;
    // Adds 1 for each page that came back whole; a changed or missing value adds 0.
    for (int i = 0; i < 60; ++i) pages += store->GetString("page" + std::to_string(i)) == std::string(900, static_cast<char>('a' + i % 26));
    if (GetParam().everyValue) {
        EXPECT_EQ(readable, 61) << "the damage leaves every row readable";
        EXPECT_EQ(pages, 60);
        EXPECT_TRUE(log.Has("All 61 stored values"));
    } else {
        EXPECT_GT(pages, 0);
        EXPECT_LT(pages, 60);
        // The 1 is LastUnlocked, which was written first and so is not on the spoiled last page:
        // with 57 whole pages the log has to say 58.
        EXPECT_TRUE(log.Has(std::to_string(pages + 1) + " stored values could be read")) << log.Text();
    }
    // Health tells whether writes are kept now, so it is good although damage was reported on the
    // way.
    EXPECT_TRUE(health->Healthy()) << "the fresh store keeps what is written";
    EXPECT_EQ(reports, std::vector<StoreHealth::Problem>{StoreHealth::Problem::Damaged});
    EXPECT_EQ(health->TakeNotice(), StoreHealth::DAMAGED_TEXT);
    EXPECT_EQ(health->TakeNotice(), "") << "once";

    store->SetInt("Panelo_zub_coin", 40);
    store.reset();
    SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("LastUnlocked"), 7) << "the values read are in the fresh file";
    EXPECT_EQ(reopened.GetString("page0"), std::string(900, 'a'));
    EXPECT_EQ(reopened.GetInt("Panelo_zub_coin"), 40);
}

// Page 3 is the index over the keys. A full read of the table does not go through it, so all 61
// rows can still be had. The last page holds rows of the table itself, and spoiling it loses
// those.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedStoreWithProgress,
    ::testing::Values(SalvageCase{"KeyIndexSpoiled", [](const std::filesystem::path& file) { SpoilPage(file, 3, 40); }, true},
                      // The values are written in order, so the last page holds the last ones.
                      SalvageCase{"LastPageSpoiled",
                                  [](const std::filesystem::path& file) { SpoilPage(file, 0, 40); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStoreOpener, ADamagedStoreThatCannotBeMovedAsidePlaysInMemoryOnWhatCanStillBeRead) {
    const auto dir = FreshDir();
    // A name so long that no longer one can be made beside it.
    const auto file = dir / (std::string(240, 's') + ".db");
    // The file name has 243 characters, and the suffix of a moved file adds 23. That makes 266,
    // above the limit of 255 bytes usual on Linux file systems, so the move fails although the
    // database itself can be created.
    WriteProgress(file);
    SpoilPage(file, 3, 40);
    const std::string before = ReadFile(file);
    auto health = std::make_shared<StoreHealth>();

    auto store = SettingsStoreOpener::Open(file, health, NOW);
    ASSERT_TRUE(std::dynamic_pointer_cast<MemorySettingsStore>(store));
    EXPECT_EQ(store->GetInt("LastUnlocked"), 7);
    // 59 % 26 is 7, so page59 is all 'h'.
    EXPECT_EQ(store->GetString("page59"), std::string(900, 'a' + 59 % 26));
    EXPECT_EQ(health->Current(), StoreHealth::Problem::NotKept);
    EXPECT_EQ(ReadFile(file), before) << "the file is only read";
    std::filesystem::remove_all(dir);
}

TEST(SettingsStoreOpener, ANameTakenByAnEarlierMoveGetsANumber) {
    const auto dir = FreshDir();
    WriteFile(dir / "settings.db", "not a database at all, longer than a header would be ............................................");
    WriteFile(dir / "settings.db.broken-20261230-073000", "the first one");
    // The name this move would take is already in use, so the file goes to the same name with "-2"
    // and the earlier one keeps its content. Open also works without a health object.
    auto store = SettingsStoreOpener::Open(dir / "settings.db", nullptr, NOW);
    EXPECT_EQ(ReadFile(dir / "settings.db.broken-20261230-073000"), "the first one");
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db.broken-20261230-073000-2"));
    std::filesystem::remove_all(dir);
}

TEST(SettingsStoreOpener, AFolderThatCannotBeMadeRunsInMemoryAndTellsThePlayerOnce) {
    const auto dir = FreshDir();
    // A plain file stands where a folder is needed, so no folder can be created below it, whatever
    // rights the user has.
    WriteFile(dir / "file", "a file where the data folder should be");
    auto health = std::make_shared<StoreHealth>();
    int reports = 0;
    auto sub = health->Reported().Subscribe([&](StoreHealth::Problem) { ++reports; });

    auto store = SettingsStoreOpener::Open(dir / "file" / "data" / "settings.db", health, NOW);
    ASSERT_TRUE(store);
    store->SetInt("LastUnlocked", 3);
    EXPECT_EQ(store->GetInt("LastUnlocked"), 3);
    EXPECT_EQ(health->Current(), StoreHealth::Problem::NotKept);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(health->TakeNotice(), StoreHealth::NOT_KEPT_TEXT);
    EXPECT_EQ(health->TakeNotice(), "") << "once";
    std::filesystem::remove_all(dir);
}

TEST(SqliteSettingsStore, AFailedWriteIsKeptInMemoryAndWrittenWithTheNextOne) {
    const auto dir = FreshDir();
    const auto file = dir / "settings.db";
    LogCapture log;
    auto health = std::make_shared<StoreHealth>();
    {
        SqliteSettingsStore store(file, health);
        store.SetInt("Panelo_zub_coin", 500);
        store.SetSizeLimit(1); // as full as the file is now
        // 20000 characters need new pages, which the limit forbids. The write fails without
        // throwing, the value waits in memory, and reads are answered from there.
        ASSERT_NO_THROW(store.SetString("GiftsSaveData", std::string(20000, 'x')));
        EXPECT_TRUE(store.WritesPending());
        EXPECT_EQ(store.GetString("GiftsSaveData").size(), 20000u) << "the game reads what it wrote";
        EXPECT_TRUE(log.Has("database or disk is full"));
        EXPECT_EQ(health->TakeNotice(), StoreHealth::WRITE_FAILED_TEXT);
        // Further writes during the failure, deletes included, do not throw either and give no
        // second notice.
        ASSERT_NO_THROW(store.SetInt("Panelo_zub_coin", 700));
        ASSERT_NO_THROW(store.DeleteKey("LastUnlocked"));
        EXPECT_EQ(health->TakeNotice(), "") << "the player is told once";
        EXPECT_EQ(store.GetInt("Panelo_zub_coin"), 700);

        store.SetSizeLimit(0); // room again
        // With room again, this write carries the waiting ones along: the long string and the 700
        // reach the file together with the 4, which also overrides the earlier delete of the same
        // key.
        store.SetInt("LastUnlocked", 4);
        EXPECT_FALSE(store.WritesPending());
        EXPECT_TRUE(health->Healthy());
    }
    SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetString("GiftsSaveData").size(), 20000u);
    EXPECT_EQ(reopened.GetInt("Panelo_zub_coin"), 700);
    EXPECT_EQ(reopened.GetInt("LastUnlocked"), 4);
    std::filesystem::remove_all(dir);
}

TEST(SqliteSettingsStore, NumbersStoredAsTextAreReadAndOutOfRangeOnesAreKept) {
    const auto dir = FreshDir();
    const auto file = dir / "settings.db";
    { SqliteSettingsStore create(file); }
    // Written by an older version or another program.
    Sql(file, "INSERT INTO settings VALUES ('LastUnlocked', 2, '12'), ('Panelo_zub_coin', 0, '300'), ('Big', 0, 1099511627776), "
              "('Junk', 0, 'twelve'), ('Speed', 1, '1.5'), ('Whole', 0, 5.0)");
    // '12' and '1.5' are text and still read as numbers, and 5.0 reads as the int 5. 'twelve' is
    // no number and 1099511627776 is beyond the int range, so both give the caller's default.
    LogCapture log;
    {
        SqliteSettingsStore store(file);
        EXPECT_EQ(store.GetInt("LastUnlocked", -1), 12);
        EXPECT_EQ(store.GetInt("Panelo_zub_coin", -1), 300);
        EXPECT_FLOAT_EQ(store.GetFloat("Speed"), 1.5f);
        EXPECT_EQ(store.GetInt("Whole"), 5);
        EXPECT_EQ(store.GetInt("Big", -1), -1) << "2^40 is no int; not cut to 0";
        EXPECT_EQ(store.GetInt("Junk", -1), -1);
        // HasKey tells whether a value is stored, not whether it can be read as an int: Big is
        // there although GetInt gives the default.
        EXPECT_TRUE(store.HasKey("Big"));
        EXPECT_TRUE(log.Has("\"Big\" = 1099511627776"));
        store.SetInt("Other", 1);
    }
    EXPECT_EQ(StoredValue(file, "Big"), "1099511627776") << "other writes leave it as it was";
    {
        SqliteSettingsStore store(file);
        store.SetInt("Big", 9); // a newer real value
    }
    EXPECT_EQ(StoredValue(file, "Big"), "9");
    std::filesystem::remove_all(dir);
}

TEST(MemorySettingsStore, ReadsNumbersStoredAsText) {
    MemorySettingsStore store;
    // Spaces around a number are skipped. A number beyond the int range gives the default, as it
    // does in the SQLite store.
    store.SetString("LastUnlocked", " 12 ");
    store.SetString("Speed", "0.5");
    store.SetString("Huge", "1099511627776");
    EXPECT_EQ(store.GetInt("LastUnlocked"), 12);
    EXPECT_FLOAT_EQ(store.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(store.GetInt("Huge", -1), -1);
}

TEST(DataFolderLock, ASecondHolderIsToldTheGameIsRunningUntilTheFirstLets) {
    const auto dir = FreshDir();
    {
        // Held by pointer so that the lock can be let go in the middle of the scope. The second
        // attempt is refused although it comes from the same process, and the third succeeds once
        // the first is gone. The scope ends the third before the folder is removed.
        auto first = std::make_unique<DataFolderLock>(dir);
        EXPECT_TRUE(first->Held());
        EXPECT_THROW(DataFolderLock second(dir), AlreadyRunningError);
        first.reset();
        DataFolderLock third(dir);
        EXPECT_TRUE(third.Held());
    }
    std::filesystem::remove_all(dir);
}
