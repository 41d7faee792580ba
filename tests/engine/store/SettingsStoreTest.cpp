/*
 * Checks what callers may expect of a settings store and of the folder that holds whole data
 * files. One test body runs against both the memory and the SQLite store, each made by its
 * StoreCase. The SQLite tests then open a file a second time, once after a normal close and once
 * after the writing process was killed, so the values they read can only come from disk.
 */
#include "engine/store/DataDirectory.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

std::filesystem::path FreshDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("store-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// make gets the test's own folder, which the memory store ignores, so one body can run on both.
struct StoreCase {
    const char* name;
    std::function<std::unique_ptr<ISettingsStore>(const std::filesystem::path&)> make;
};

// Test names and failure messages show the case by its name.
void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

class AnyStore : public ::testing::TestWithParam<StoreCase> {
protected:
    std::filesystem::path dir = FreshDir();
    void TearDown() override { std::filesystem::remove_all(dir); }
};

} // namespace

TEST_P(AnyStore, KeepsValuesByKindAndKey) {
    auto store = GetParam().make(dir);
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    EXPECT_FALSE(store->HasKey("missing"));
    store->SetInt("LastUnlocked", 4);
    store->SetFloat("speed", 1.5f);
    store->SetString("GiftsSaveData", "{\"m_openedGifts\":[3,7]}");
    store->SetString("unicode", "关卡 3");
    EXPECT_EQ(store->GetInt("LastUnlocked"), 4);
    EXPECT_FLOAT_EQ(store->GetFloat("speed"), 1.5f);
    EXPECT_EQ(store->GetString("GiftsSaveData"), "{\"m_openedGifts\":[3,7]}");
    EXPECT_EQ(store->GetString("unicode"), "关卡 3");
    // A value read as another kind reads as the default.
    EXPECT_EQ(store->GetInt("GiftsSaveData", -1), -1);
    EXPECT_EQ(store->GetString("LastUnlocked", "none"), "none");
    // Writing a key again replaces its kind too: "text now" takes the place of the 4, and as it is
    // no number, GetInt falls back to -2.
    store->SetString("LastUnlocked", "text now");
    EXPECT_EQ(store->GetInt("LastUnlocked", -2), -2);
    store->DeleteKey("speed");
    EXPECT_FALSE(store->HasKey("speed"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("GiftsSaveData"));
}

INSTANTIATE_TEST_SUITE_P(Stores, AnyStore,
                         ::testing::Values(StoreCase{"Memory", [](const std::filesystem::path&) { return std::make_unique<MemorySettingsStore>(); }},
                                           StoreCase{"Sqlite",
                                                     [](const std::filesystem::path& d) {
                                                         return std::make_unique<SqliteSettingsStore>(d / "settings.db");
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteSettingsStore, ValuesSurviveReopening) {
    auto dir = FreshDir();
    {
        // The inner scope closes this store before the file is opened again.
        SqliteSettingsStore store(dir / "settings.db");
        store.SetInt("a", 1);
        store.SetString("b", "two");
        store.SetFloat("c", 0.25f);
        store.SetInt("gone", 9);
        store.DeleteKey("gone");
    }
    SqliteSettingsStore again(dir / "settings.db");
    EXPECT_EQ(again.GetInt("a"), 1);
    EXPECT_EQ(again.GetString("b"), "two");
    EXPECT_FLOAT_EQ(again.GetFloat("c"), 0.25f);
    EXPECT_FALSE(again.HasKey("gone"));
    std::filesystem::remove_all(dir);
}

TEST(SqliteSettingsStore, AWriteThatReturnedSurvivesTheProcessBeingKilled) {
    auto dir = FreshDir();
    const auto file = dir / "settings.db";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The parent has opened no store yet, as an SQLite connection must not be carried across a
    // fork.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        {
            SqliteSettingsStore store(file);
            store.SetInt("LastUnlocked", 12);
            store.SetString("GiftsSaveData", "{\"m_openedGifts\":[1]}");
            const char byte = 1;
            // Tell the parent the writes returned, then wait to be killed with the store still open.
            if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
            // The child must not leave this loop: it would close the store and run the rest of the
            // test a second time.
            for (;;) ::pause();
        }
    }
    ::close(ready[1]);
    char byte = 0;
    // Blocks until the child has written. The parent has closed its own write end, so a child that
    // dies early makes read return 0, and the test fails instead of hanging.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    // Makes sure that a signal ended the child, not an exit of its own.
    ASSERT_TRUE(WIFSIGNALED(status));

    SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("LastUnlocked"), 12);
    EXPECT_EQ(reopened.GetString("GiftsSaveData"), "{\"m_openedGifts\":[1]}");
    std::filesystem::remove_all(dir);
}

TEST(DataDirectory, WritesWholeFilesAndRefusesPathsOutsideIt) {
    auto dir = FreshDir();
    DataDirectory data(dir);
    data.WriteAllBytes("Previews/Main_3.png", {1, 2, 3});
    EXPECT_TRUE(data.Exists("Previews/Main_3.png"));
    // A leading slash stands for the data folder, so this is the file written above. The errors
    // below differ: invalid_argument for a path that leaves the folder, runtime_error for a file
    // that is not there.
    EXPECT_EQ(data.ReadAllBytes("/Previews/Main_3.png"), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_THROW(data.ReadAllBytes("../escape"), std::invalid_argument);
    EXPECT_THROW(data.ReadAllBytes("missing.bin"), std::runtime_error);
    std::filesystem::remove_all(dir);
}
