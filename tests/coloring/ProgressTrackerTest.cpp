/*
 * Drives a progress tracker over a small page held in memory and checks its counts, its events and
 * the string it stores. The fixture sets the target before each test body. A paint, given by mask
 * colour or region index, then marks a region, lowers its number's count, saves the string and
 * raises events once a number is finished. Tests that need earlier progress write the stored
 * string first and set the target again, since loading happens there.
 */
#include "TestPage.h"
#include "coloring/Book.h"
#include "coloring/Memory.h"
#include "coloring/ProgressTracker.h"
#include "engine/core/Errors.h"
#include "engine/store/MemorySettingsStore.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using app::PageID;
using coloring::Book;
using coloring::Memory;
using coloring::PageMetadata;
using coloring::ProgressTracker;
using coloring_test::TestPage;

namespace {

// Members are built top to bottom and destroyed in reverse, so the subscriptions end before the
// tracker they listen to and the list they write to.
struct TrackerFixture : ::testing::Test {
    // Number 1: regions 0, 1, 2; number 2: none; number 3: regions 3, 4.
    std::shared_ptr<painting::PageData> page = TestPage::Make({{0, 1, 2}, {}, {3, 4}}, 3, 2);
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<Book> book = std::make_shared<Book>(std::vector<PageMetadata>{PageMetadata("p", 5, 0, false)});
    ProgressTracker tracker{std::make_shared<Memory>(book, store)};
    std::vector<std::string> events;
    // The store is read inside the handler, so the recorded string shows that the progress was
    // saved before the event went out.
    engine::Subscription a = tracker.GroupCompleted.Subscribe([this](int g) {
        events.push_back("GroupCompleted " + std::to_string(g) + " stored " + store->GetString("PageProgress_0"));
    });
    engine::Subscription b = tracker.PageCompleted.Subscribe([this] { events.push_back("PageCompleted"); });

    // Both subscriptions exist by now, so an event raised while loading would land in the list.
    TrackerFixture() { tracker.SetTarget(PageID(0), page); }
};

} // namespace

TEST_F(TrackerFixture, FreshPage) {
    EXPECT_TRUE(tracker.GetColoredBlobs().empty());
    EXPECT_EQ(tracker.BlobsLeft(0), 3);
    EXPECT_EQ(tracker.BlobsLeft(1), 0) << "a number without regions has no entry";
    // None of zero regions left counts as fully done, so one number is complete before any paint.
    EXPECT_FLOAT_EQ(tracker.GetGroupCompletionPercent(1), 1.0f);
    EXPECT_EQ(tracker.CountCompletedGroups(), 1);
    EXPECT_EQ(tracker.GetFirstNotCompleted(), 0);
    EXPECT_FALSE(tracker.IsCompleted());
    EXPECT_TRUE(events.empty());
}

TEST_F(TrackerFixture, ColoursResolveWithinTheTolerance) {
    auto near = TestPage::MaskColor(3);
    near.g += 0.005f;
    EXPECT_EQ(tracker.FindApproximate(near), 3);
    // The offsets add up to 0.015 in green, past the tolerance, yet still short of the 7/255
    // (about 0.027) between neighbouring regions.
    near.g += 0.01f;
    EXPECT_FALSE(tracker.FindBlobIndex(near).has_value());
    EXPECT_THROW(tracker.FindApproximate(engine::Color::Clear()), engine::KeyNotFoundError);
    EXPECT_TRUE(tracker.IsClean(TestPage::MaskColor(0)));
}

TEST_F(TrackerFixture, PaintingCountsSavesAndCompletesInOrder) {
    // Region 4 owns the fifth character. Its number keeps one of two regions, hence 0.5.
    tracker.TrackPaint(TestPage::MaskColor(4));
    EXPECT_EQ(store->GetString("PageProgress_0"), "00001");
    EXPECT_EQ(tracker.BlobsLeft(2), 1);
    EXPECT_FLOAT_EQ(tracker.GetGroupCompletionPercent(2), 0.5f);
    EXPECT_EQ(tracker.GetFirstNotCompletedBlob(2), &page->Palette()[2].Blobs()[0]);
    tracker.TrackPaint(TestPage::MaskColor(3));
    EXPECT_EQ(events, (std::vector<std::string>{"GroupCompleted 2 stored 00011"}));
    EXPECT_EQ(tracker.GetFirstNotCompletedBlob(2), nullptr);
    EXPECT_EQ(tracker.GetFirstNotCompleted(), 0);

    tracker.TrackPaint(TestPage::MaskColor(1));
    // Regions 0 and 2 remain here, and palette order puts region 0 first.
    EXPECT_EQ(tracker.GetFirstNotCompletedBlob(), &page->Palette()[0].Blobs()[0]);
    tracker.TrackPaint(TestPage::MaskColor(0));
    events.clear();
    tracker.TrackPaint(TestPage::MaskColor(2));
    EXPECT_EQ(events, (std::vector<std::string>{"GroupCompleted 0 stored 11111", "PageCompleted"}));
    EXPECT_TRUE(tracker.IsCompleted());
    EXPECT_EQ(tracker.CountCompletedGroups(), 3);
    // With no unfinished number to return this throws, whereas asking a finished number for its
    // next region gives null.
    EXPECT_THROW(tracker.GetFirstNotCompleted(), engine::InvalidOperationError);
    EXPECT_EQ(tracker.GetColoredBlobs().size(), 5u);
}

TEST_F(TrackerFixture, ReloadingAFinishedPageRaisesNothingAndResetCleansIt) {
    store->SetString("PageProgress_0", "11111");
    tracker.SetTarget(PageID(0), page);
    EXPECT_TRUE(tracker.IsCompleted());
    EXPECT_TRUE(events.empty());

    // The reset saves the zeros and restores the counts itself, without setting the target again.
    tracker.ResetProgress();
    EXPECT_EQ(store->GetString("PageProgress_0"), "00000");
    EXPECT_EQ(tracker.BlobsLeft(0), 3);
    EXPECT_EQ(tracker.BlobsLeft(2), 2);
    EXPECT_EQ(tracker.CountCompletedGroups(), 1);
}

TEST_F(TrackerFixture, ClearForgetsTheCounts) {
    tracker.Clear();
    EXPECT_TRUE(tracker.IsCompleted());
    EXPECT_EQ(tracker.BlobsLeft(0), 0);
    // The page has no number 7; an unknown number reads as nothing left.
    EXPECT_EQ(tracker.BlobsLeft(7), 0);
}

TEST_F(TrackerFixture, AStoredProgressOfAnotherBakeOpensClean) {
    // The page was baked again with another region count since this was stored.
    store->SetString("PageProgress_0", "1111111");
    // The capture has to start before the load that logs the mismatch.
    LogCapture log;
    tracker.SetTarget(PageID(0), page);
    EXPECT_EQ(tracker.Progress().ToString(), "00000");
    EXPECT_EQ(tracker.BlobsLeft(0), 3);
    EXPECT_NE(log.Text().find("PageProgress_0"), std::string::npos);
    // Seven characters do not fit five regions, so the load ignores them but leaves them stored.
    // The next paint overwrites them.
    EXPECT_EQ(store->GetString("PageProgress_0"), "1111111");
    tracker.TrackPaint(0);
    EXPECT_EQ(store->GetString("PageProgress_0"), "10000");
}
