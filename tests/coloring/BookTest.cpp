/*
 * Covers the data side of the colouring book: progress as text, catalogue queries, reading the
 * book file, loading pages and saving progress. The book turns a page ID into an asset key and
 * asks the asset loader, which counts a hold for each delivered page until it is returned. Loads
 * are answered while the engine steps, so the tests advance frames by hand. Memory takes the
 * number of regions from the book and keeps one text per page in the settings store.
 */
#include "TestPage.h"
#include "coloring/Book.h"
#include "coloring/Memory.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/store/MemorySettingsStore.h"
#include "painting/PageData.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unordered_set>

using app::PageID;
using coloring::Book;
using coloring::Memory;
using coloring::PageMetadata;
using coloring::PageProgress;

TEST(PageProgress, CountsStatesAndText) {
    PageProgress fresh(5);
    EXPECT_EQ(fresh.ToString(), "00000");
    EXPECT_TRUE(fresh.IsUntouched());
    EXPECT_FALSE(fresh.IsFinished());
    // Index 0 is the leftmost character, so setting 1 and 4 of five regions gives 01001.
    fresh.SetState(1, true);
    fresh.SetState(4, true);
    EXPECT_EQ(fresh.ToString(), "01001");
    EXPECT_TRUE(fresh[1]);
    EXPECT_FALSE(fresh[2]);
    // Five regions have indices 0 to 4; 5 and -1 are the nearest values outside.
    EXPECT_THROW(fresh.SetState(5, true), engine::IndexOutOfRangeError);
    EXPECT_THROW((void)fresh[-1], engine::IndexOutOfRangeError);

    // With no regions both conditions hold trivially, so code must not treat finished and
    // untouched as opposites.
    const PageProgress empty(0);
    EXPECT_TRUE(empty.IsFinished());
    EXPECT_TRUE(empty.IsUntouched());
    EXPECT_TRUE(PageProgress("111").IsFinished());
}

TEST(PageID, EqualityHashAndText) {
    EXPECT_EQ(PageID(4), PageID(4));
    EXPECT_NE(PageID(4), PageID(5));
    EXPECT_EQ(std::hash<PageID>{}(PageID(4)), std::hash<int>{}(4));
    EXPECT_EQ(PageID(4).ToString(), "4");
    // Ordered as numbers. As text, 10 would come before 2.
    EXPECT_LT(PageID(2), PageID(10));
}

TEST(Book, CatalogueQueries) {
    // The arguments are asset name, region count, unlock level and whether the page is a reward. A
    // page's ID is its position in this list, so inserting a page shifts the IDs after it.
    const Book book({PageMetadata("a", 3, 0, false), PageMetadata("b", 4, 0, true), PageMetadata("c", 5, 3, false), PageMetadata("d", 5, 4, false)});
    EXPECT_EQ(book.PageCount(), 4);
    EXPECT_EQ(book.RewardPageCount(), 1);
    // Free means not a reward page; the unlock level plays no part, so pages 2 and 3 are included.
    EXPECT_EQ(book.GetFreePageIDs(), (std::vector<PageID>{PageID(0), PageID(2), PageID(3)}));
    EXPECT_EQ(book.GetPageIDs().size(), 4u);
    EXPECT_EQ(book.CountUnlockedPagesAt(3), 2); // a and c; not the reward page, not d
    // The lowest unlock level is 0, so level -1 opens nothing.
    EXPECT_EQ(book.CountUnlockedPagesAt(-1), 0);
    EXPECT_EQ(book.GetPageMetadata(PageID(2)).PageReference(), "c");
    EXPECT_THROW(book.GetPageMetadata(PageID(4)), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(book.GetPageMetadata(PageID(-1)), engine::ArgumentOutOfRangeError);
}

// Owns a folder for the length of one test. It can be created only inside a running test, because
// its name contains the name of that test.
struct TempFolder {
    std::filesystem::path root;
    TempFolder() {
        root = std::filesystem::temp_directory_path() / ("coloring-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The seed can repeat between runs, so leftovers of an interrupted run are cleared first.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~TempFolder() { std::filesystem::remove_all(root); }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        // The stream closes at the end of this statement, so the file is complete before its path
        // is returned.
        std::ofstream(root / name) << text;
        return root / name;
    }
};

TEST(Book, ReadsTheBakedBookAndNamesBadPlaces) {
    TempFolder folder;
    const auto good = folder.Write("good.json", R"({"pages":[{"asset":"cat","blobCount":32,"unlockLevel":2,"rewarded":false},
                                                          {"asset":"dog_2","blobCount":7,"unlockLevel":0,"rewarded":true}]})");
    // Built without a loader, which is enough for catalogue queries.
    const Book book(Book::ReadFile(good));
    ASSERT_EQ(book.PageCount(), 2);
    EXPECT_EQ(book.GetPageMetadata(PageID(0)).BlobCount(), 32);
    EXPECT_EQ(book.GetPageMetadata(PageID(0)).UnlockedAfter(), 2);
    EXPECT_TRUE(book.IsRewarded(PageID(1)));

    struct Case {
        const char* text;
        const char* place;
    };
    // Asset names must be plain names, so both a parent path and a subfolder are refused. A wrong
    // value is reported at the member itself, while the unknown member in the last case is
    // reported at the page that holds it.
    const Case cases[] = {
        {R"({"pages":[{"asset":"../secret","blobCount":3}]})", "/pages/0/asset"},
        {R"({"pages":[{"asset":"a/b","blobCount":3}]})", "/pages/0/asset"},
        {R"({"pages":[{"asset":"a","blobCount":-3}]})", "/pages/0/blobCount"},
        {R"({"pages":[{"asset":"a","blobCount":3,"rewarded":"yes"}]})", "/pages/0/rewarded"},
        {R"({"pages":[{"asset":"a","blobCount":3,"unlock":1}]})", "/pages/0"},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same file, so the name to look for in the message stays the
        // same.
        const auto file = folder.Write("bad.json", c.text);
        try {
            (void)Book::ReadFile(file);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.place), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
        }
    }
}

// The loader refers to the engine, so the engine is declared first and destroyed last. The reader
// replaces reading from disk and counts its calls, which shows when a page was shared and when it
// was read anew.
struct LoaderFixture : ::testing::Test {
    engine::Engine engine;
    std::shared_ptr<engine::AssetLoader> loader = std::make_shared<engine::AssetLoader>(engine);
    int reads = 0;
    std::shared_ptr<Book> book;

    LoaderFixture() {
        // The key is the asset name from the page's metadata. The lambda captures the fixture
        // itself, so it must not be called after the fixture is gone.
        loader->AddReader<painting::PageData>([this](const std::string& key) -> std::shared_ptr<painting::PageData> {
            ++reads;
            // Fails the way a faulty page file would, to drive the error path of a load.
            if (key == "broken") throw engine::ContentError("pages/broken/page.json", "/width", "expected a whole number");
            return coloring_test::TestPage::Make({{0, 1}, {2}}, 3, 1);
        });
        book = std::make_shared<Book>(std::vector<PageMetadata>{PageMetadata("cat", 3, 0, false), PageMetadata("broken", 3, 0, false)}, loader);
        engine.Start();
    }
};

TEST_F(LoaderFixture, PagesArriveInALaterFrameAndAreHeldUntilReturned) {
    std::vector<std::shared_ptr<painting::PageData>> arrived;
    auto keep = [&arrived](std::shared_ptr<painting::PageData> page) { arrived.push_back(std::move(page)); };
    book->LoadPageData(PageID(0), keep);
    // Asked for while the first load is still pending: it joins that load but counts as a hold of
    // its own.
    book->LoadPageData(PageID(0), keep);
    EXPECT_TRUE(arrived.empty()) << "a load never answers inside the call";
    // A step of zero seconds suffices, since delivery depends on the frame and not on elapsed
    // time.
    engine.Step(0);
    ASSERT_EQ(arrived.size(), 2u);
    ASSERT_TRUE(arrived[0]);
    EXPECT_EQ(arrived[0], arrived[1]);
    EXPECT_EQ(reads, 1) << "one read serves both loads";
    EXPECT_EQ(loader->Holds<painting::PageData>("cat"), 2);

    // A page already loaded is handed over at once, with one more hold.
    book->LoadPageData(PageID(0), keep);
    ASSERT_EQ(arrived.size(), 3u);
    EXPECT_EQ(arrived[2], arrived[0]);
    EXPECT_EQ(loader->Holds<painting::PageData>("cat"), 3);

    // Three holds need three returns, by ID or by the page itself: 3, 2, 1, 0. After the first two
    // the page must still be loaded.
    book->Return(PageID(0));
    book->Return(arrived[0]);
    EXPECT_TRUE(loader->IsLoaded<painting::PageData>("cat"));
    book->Return(PageID(0));
    // The loader has let go of the page, though the pointers in arrived keep the object itself
    // alive. Anyone keeping such a pointer does not count as a holder.
    EXPECT_FALSE(loader->IsLoaded<painting::PageData>("cat")) << "the last hold drops the page";
    book->Return(PageID(0)); // nothing held: nothing happens
    EXPECT_EQ(loader->Holds<painting::PageData>("cat"), 0);

    // Loading again reads again.
    book->LoadPageData(PageID(0), keep);
    engine.Step(0);
    // The second read shows that the loader kept no copy after the last return.
    EXPECT_EQ(reads, 2);
}

TEST_F(LoaderFixture, AFailedLoadCallsBackWithNothingAndSaysWhy) {
    LogCapture log;
    bool called = false;
    // Starts out non-null, so the null found later must have come from the callback.
    std::shared_ptr<painting::PageData> page = coloring_test::TestPage::Make({{0}}, 1, 1);
    book->LoadPageData(PageID(1), [&](std::shared_ptr<painting::PageData> p) {
        called = true;
        page = std::move(p);
    });
    engine.Step(0);
    EXPECT_TRUE(called);
    EXPECT_EQ(page, nullptr);
    // A failed load leaves no entry and no hold behind, so there is nothing to return.
    EXPECT_FALSE(loader->IsLoaded<painting::PageData>("broken"));
    EXPECT_NE(log.Text().find("pages/broken/page.json"), std::string::npos) << log.Text();
}

TEST(Book, ReadsPagesFromTheirFolders) {
    TempFolder folder;
    engine::Engine engine;
    engine.Start();
    auto loader = std::make_shared<engine::AssetLoader>(engine);
    // Registers the real reader over an empty folder, so the page below cannot be found.
    Book::AddPageReader(*loader, folder.root);
    Book book({PageMetadata("missing", 3, 0, false)}, loader);
    LogCapture log;
    bool called = false;
    book.LoadPageData(PageID(0), [&](std::shared_ptr<painting::PageData> page) {
        // The check inside the callback proves nothing if the callback never runs, hence the flag.
        called = true;
        EXPECT_EQ(page, nullptr);
    });
    engine.Step(0);
    EXPECT_TRUE(called);
    EXPECT_NE(log.Text().find("missing"), std::string::npos);
}

// Page 0 has five regions and page 1 has none, which covers the normal case and the one that is
// finished from the start.
struct MemoryFixture : ::testing::Test {
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<Book> book = std::make_shared<Book>(std::vector<PageMetadata>{PageMetadata("a", 5, 0, false), PageMetadata("b", 0, 0, false)});
    Memory memory{book, store};
};

TEST_F(MemoryFixture, StoresOneCharacterPerRegion) {
    const auto fresh = memory.Load(PageID(0));
    EXPECT_EQ(fresh.ToString(), "00000");
    EXPECT_TRUE(fresh.IsUntouched());
    EXPECT_FALSE(store->HasKey("PageProgress_0")) << "loading never writes";
    // No regions means nothing left to paint.
    EXPECT_TRUE(memory.Load(PageID(1)).IsFinished());

    PageProgress progress(5);
    progress.SetState(1, true);
    progress.SetState(4, true);
    memory.Save(PageID(0), progress);
    EXPECT_EQ(store->GetString("PageProgress_0"), "01001");
    EXPECT_EQ(memory.Load(PageID(0)).ToString(), "01001");
}

TEST_F(MemoryFixture, StoredProgressThatDoesNotFitOpensCleanAndStaysUntilSaved) {
    // Among these, one text is too short, one too long, and two have the right length of five but
    // contain characters other than 0 and 1.
    for (const std::string bad : {"0101", "010010", "01x01", "0 1 0", ""}) {
        store->SetString("PageProgress_0", bad);
        // A new capture for each round, so a message from an earlier text cannot satisfy the
        // check.
        LogCapture log;
        const auto loaded = memory.Load(PageID(0));
        EXPECT_EQ(loaded.ToString(), "00000") << bad;
        EXPECT_NE(log.Text().find("PageProgress_0"), std::string::npos) << "the key is named for \"" << bad << "\"";
        EXPECT_EQ(store->GetString("PageProgress_0"), bad) << "left stored";
    }
    // The last unfit text is still stored here; an explicit save is what finally replaces it.
    memory.Save(PageID(0), PageProgress("10000"));
    EXPECT_EQ(store->GetString("PageProgress_0"), "10000");
}
