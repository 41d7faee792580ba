/*
 * Checks which album pages are open under each unlock rule, and how the rule is picked from the
 * remote configuration. The tests make sources through the factory over a five-page book and an
 * in-memory progress, then ask page by page. A memory source wrapped around a rule records what it
 * finds open as gifts, which keeps those pages open when the rule changes later.
 */
#include "album/PageSourceFactory.h"
#include "album/PageSourceFromLevels.h"

#include "FakeProgress.h"
#include "coloring/Book.h"
#include "engine/core/Log.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RemoteConfig.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

using album::PageSourceFactory;
using app::PageID;
using platform::AlbumUnlock;

namespace {

// Pages 0..4: free at levels 1, 3, 4, 6; page 2 is a reward page.
std::shared_ptr<coloring::Book> SmallBook() {
    // The third value is the level that opens a page and the last marks a reward page. Page 2 has
    // level 0, so the level rule has it open from the start.
    return std::make_shared<coloring::Book>(std::vector<coloring::PageMetadata>{
        {"a", 3, 1, false}, {"b", 3, 3, false}, {"c", 3, 0, true}, {"d", 3, 4, false}, {"e", 3, 6, false}});
}

// Asking has an effect on a memory source: each open page is stored as a gift, in the ascending
// order of this loop.
std::vector<int> Unlocked(album::IPageSource& source, int pages = 5) {
    std::vector<int> out;
    for (int i = 0; i < pages; ++i) {
        if (source.IsUnlocked(PageID(i))) out.push_back(i);
    }
    return out;
}

} // namespace

TEST(PageSources, EachRuleUnlocksItsPages) {
    struct Case {
        const char* name;
        AlbumUnlock rule;
        int lastUnlocked;
        bool completed;
        std::vector<int> unlocked;
        std::string textOfPage3;
    };
    // Page 3 opens at level 4, so it is closed at 3 and open at 6, yet its text is the same in
    // both cases. Before completion the reward page alone is open, even with level 6 reached.
    for (const auto& c : std::vector<Case>{
             {"levels at 3", AlbumUnlock::ByLevels, 3, false, {0, 1, 2}, "关卡 4"},
             {"levels at 6", AlbumUnlock::ByLevels, 6, false, {0, 1, 2, 3, 4}, "关卡 4"},
             {"gifts only", AlbumUnlock::ByDailyGifts, 6, true, {}, ""},
             {"no album", AlbumUnlock::NotAvailable, 6, true, {}, ""},
             {"before completion", AlbumUnlock::ByGameCompletion, 6, false, {2}, ""},
             {"after completion", AlbumUnlock::ByGameCompletion, 0, true, {0, 1, 2, 3, 4}, ""},
         }) {
        auto progress = std::make_shared<FakeProgress>();
        progress->lastUnlocked = c.lastUnlocked;
        progress->gameCompleted = c.completed;
        auto source = PageSourceFactory::MakeRealSource(SmallBook(), progress, c.rule);
        EXPECT_EQ(Unlocked(*source), c.unlocked) << c.name;
        EXPECT_EQ(source->GetUnlockText(PageID(3)).Written(), c.textOfPage3) << c.name;
        // Reward pages are reward pages under every rule.
        EXPECT_TRUE(source->IsRewarded(PageID(2))) << c.name;
        EXPECT_FALSE(source->IsRewarded(PageID(1))) << c.name;
    }
}

TEST(PageSources, AnUnlockIsRememberedOnceAndNeverTakenBack) {
    auto progress = std::make_shared<FakeProgress>();
    progress->lastUnlocked = 3;
    auto byLevels = PageSourceFactory::MakeSourceMemory(PageSourceFactory::MakeRealSource(SmallBook(), progress, AlbumUnlock::ByLevels), progress);
    EXPECT_EQ(Unlocked(*byLevels), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Unlocked(*byLevels), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(progress->gifts, (std::vector<PageID>{PageID(0), PageID(1), PageID(2)}));
    // The fake counts repeated calls too, so 3 after two passes proves that the second pass wrote
    // nothing.
    EXPECT_EQ(progress->giftWrites, 3);
    // The configuration turns to daily gifts: what was shown stays unlocked, nothing else.
    auto byGifts = PageSourceFactory::MakeSourceMemory(PageSourceFactory::MakeRealSource(SmallBook(), progress, AlbumUnlock::ByDailyGifts), progress);
    // The gift goes into the list after the source was made, so page 4 shows up only if the source
    // looks at the current progress rather than at an earlier copy.
    progress->gifts.push_back(PageID(4));
    EXPECT_EQ(Unlocked(*byGifts), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(byGifts->GetUnlockText(PageID(3)).Written(), "");
}

TEST(PageSources, AnUnknownRuleFromTheConfigurationFallsBackToTheDefault) {
    auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4);
    engine::Log::AddSink(log);
    auto progress = std::make_shared<FakeProgress>();
    progress->lastUnlocked = 3;
    // The cast yields a number without a named rule, as a raw configuration value could.
    auto source = PageSourceFactory::MakeRealSource(SmallBook(), progress, static_cast<AlbumUnlock>(7));
    // The sink is removed before the checks, so a failing assertion cannot leave it attached for
    // later tests.
    engine::Log::RemoveSink(log);
    EXPECT_NE(dynamic_cast<album::PageSourceFromLevels*>(source.get()), nullptr);
    EXPECT_EQ(Unlocked(*source), (std::vector<int>{0, 1, 2}));
    ASSERT_FALSE(log->last_formatted().empty());
    EXPECT_NE(log->last_formatted().back().find("AlbumUnlock 7"), std::string::npos);
}

TEST(PageSources, TheRemoteConfigurationChoosesTheRule) {
    struct Case {
        int album, gifts, completion;
        std::vector<int> unlocked;
    };
    // With all three settings on, the gift rule wins over completion and no page opens; with gifts
    // off, completion applies and leaves page 2. Without the album nothing opens, though level 3
    // would have opened three pages.
    for (const auto& c : std::vector<Case>{{1, 0, 0, {0, 1, 2}}, {0, 0, 0, {}}, {1, 1, 1, {}}, {1, 0, 1, {2}}}) {
        platform::RecordingAdvertisingPackage package;
        platform::RemoteConfig config;
        config.Set("gameplay_album", c.album);
        config.Set("gameplay_daily_gifts", c.gifts);
        config.Set("gameplay_album_after_completion", c.completion);
        package.SetGameConfig(config);
        auto progress = std::make_shared<FakeProgress>();
        progress->lastUnlocked = 3;
        auto source = PageSourceFactory::MakePageSource(SmallBook(), progress, package);
        EXPECT_EQ(Unlocked(*source), c.unlocked) << c.album << c.gifts << c.completion;
    }
}
