/*
 * Checks what the progress tracker reads from and writes to the settings store: the last unlocked
 * level, opened gifts, pages, stories and the trial period. A fixture builds the real loader,
 * level state and tracker around a store, with a recording advertising package for configuration.
 * Tests report level results through the state, from where they reach the tracker, and then look
 * at both the tracker's answers and the raw keys. Building a second fixture on the same store
 * stands for a restart of the game.
 */
#include "progress/LevelState.h"
#include "progress/UserProgressTracker.h"
#include "progress/UserSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "story/LevelLoader.h"
#include "story/LevelProvider.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <random>

using namespace app;
using story::LevelID;
using story::Story;

namespace {

// Builds a line of levels. The merge story and index name the level the line goes on with after
// its last one; a first index of 2 with 3 levels numbers them 2, 3 and 4.
std::shared_ptr<story::LevelSequence> Sequence(Story story, int levels, Story mergeStory, int mergeIndex, int firstLevelIndex = 0) {
    auto s = std::make_shared<story::LevelSequence>();
    s->m_story = story;
    s->m_firstLevelIndex = firstLevelIndex;
    for (int i = 0; i < levels; ++i) s->m_levels.push_back(std::make_shared<story::LevelDescription>(0));
    s->m_mergeStory = mergeStory;
    s->m_mergeIndex = mergeIndex;
    return s;
}

// The services the tracker works with, and the tracker itself in a scene.
struct ProgressFixture {
    engine::Engine engine;
    std::shared_ptr<engine::ISettingsStore> store;
    // Kept as the concrete type so that tests can set configuration values, while the container
    // hands it out by its interface.
    std::shared_ptr<platform::RecordingAdvertisingPackage> package = std::make_shared<platform::RecordingAdvertisingPackage>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<LevelState> state;
    std::shared_ptr<story::LevelLoader> loader;
    // Owned by its node in the scene; null until the Main scene is built at the end of the
    // constructor.
    UserProgressTracker* tracker = nullptr;

    static story::LevelProvider::Sequences DefaultSequences() {
        return {
            Sequence(Story::ZubStory, 5, Story::GirlStory, 2),
            Sequence(Story::GirlStory, 6, Story::ZubStory, 0),
            Sequence(Story::ManiacEarlySpaceLate, 12, Story::ManiacEarlySpaceLate, 0),
        };
    }

    // The default store is fresh and empty. Pass in a store to prepare values before the tracker
    // starts, or to carry them from one fixture into the next.
    explicit ProgressFixture(std::shared_ptr<engine::ISettingsStore> s = std::make_shared<engine::MemorySettingsStore>(),
                             const story::LevelProvider::Sequences& sequences = DefaultSequences())
        : store(std::move(s)) {
        auto library = std::make_shared<story::LevelProvider>(sequences);
        loader = std::make_shared<story::LevelLoader>(library, engine.Scenes());
        state = std::make_shared<LevelState>(loader);
        container->Bind<engine::ISettingsStore>().FromInstance(store);
        container->Bind<story::ILibrary>().FromInstance(library);
        // One object under both interfaces and its own type: results that Finish reports to state
        // must reach the very instance the tracker listens to.
        container->BindInterfacesAndSelfTo<LevelState, ILevelState, ILevelListener>().FromInstance(state);
        container->Bind<platform::IAdvertisingPackage>().FromInstance(package);
        // Bindings and injector have to be in place before Main is loaded, because the tracker is
        // created there without arguments and gets its services by injection.
        engine.SetInjector(container);
        // An empty scene is enough for the loader: the tests report results themselves and need no
        // level in it.
        engine.Scenes().AddToBuild("Level", {});
        engine.Scenes().AddToBuild("Main", [this](engine::Scene& s) { tracker = &s.CreateNode("tracker").AddComponent<UserProgressTracker>(); });
        engine.Scenes().LoadSceneAsync("Main");
        // Lets the load go through, so that tracker is set when the constructor returns.
        engine.Step(0.25);
    }

    // Plays a level to its end: the loader knows the level, the player reports the result.
    void Finish(LevelID level, bool won) {
        // The request alone makes the level current, so its result can be reported before any
        // step.
        loader->LoadLevel(level);
        state->OnLevelStarted();
        state->OnLevelFinished(won ? story::Result::MakeCompleted() : story::Result::MakeFailed());
        engine.Step(0.25);
    }
};

// The random number keeps runs from sharing a folder. The caller has to remove it.
std::filesystem::path FreshDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("progress-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

// With nothing stored, the last unlocked level is index 0, no story counts as played, and both
// switches read as on.
TEST(UserProgress, FreshInstallDefaults) {
    ProgressFixture f;
    EXPECT_EQ(f.tracker->GetLastUnlocked(Story::ZubStory), LevelID(Story::ZubStory, 0));
    EXPECT_EQ(f.tracker->GetLastPlayedStory(), Story::None);
    EXPECT_TRUE(f.tracker->OpenedGifts().empty());
    EXPECT_FALSE(f.tracker->GameCompleted());
    EXPECT_FALSE(f.tracker->RatedUs());
    EXPECT_TRUE(UserSettings(f.store).MusicEnabled());
    EXPECT_TRUE(UserSettings(f.store).VibroEnabled());
}

TEST(UserProgress, WinsAdvanceOnlyUpwardAndEveryEndRecordsTheStory) {
    struct Case {
        int storedBefore;
        LevelID level;
        bool won;
        int storedAfter;
        bool completed;
    };
    // A win stores the index of the level that follows, unless the stored number is already
    // higher. In the first row level 0 leads to 1, above the stored 0; in the second level 3 leads
    // to 4, below the stored 9, which stays.
    const Case cases[] = {
        {0, {Story::ZubStory, 0}, true, 1, false},
        {9, {Story::ZubStory, 3}, true, 9, false},    // progress never goes down
        {2, {Story::ZubStory, 2}, false, 2, false},   // a loss unlocks nothing
        {1, {Story::ZubStory, 4}, true, 2, true},     // last level: merge level (GirlStory, 2) and game completed
        {5, {Story::GirlStory, 5}, true, 5, true},    // merges into (ZubStory, 0): nothing higher to unlock
    };
    for (const auto& c : cases) {
        ProgressFixture f;
        // Written after the tracker was created: it has to consult the store when the level ends,
        // since a copy taken at its start would hold 0 and the second row would end at 4.
        f.store->SetInt("LastUnlocked", c.storedBefore);
        f.Finish(c.level, c.won);
        EXPECT_EQ(f.store->GetInt("LastUnlocked"), c.storedAfter) << c.level.ToString();
        EXPECT_EQ(f.tracker->GameCompleted(), c.completed) << c.level.ToString();
        EXPECT_EQ(f.tracker->GetLastPlayedStory(), c.level.Story());
    }
}

// Covers the three kinds of lock, each with its own storage: a key per story, a key per page, and
// a single number for levels.
TEST(UserProgress, StoriesPagesAndTheirArgumentErrors) {
    ProgressFixture f;
    EXPECT_TRUE(f.tracker->IsUnlocked(Story::ZubStory));
    EXPECT_FALSE(f.tracker->IsUnlocked(Story::GirlStory));
    f.tracker->Unlock(Story::GirlStory);
    EXPECT_TRUE(f.tracker->IsUnlocked(Story::GirlStory));
    EXPECT_EQ(f.store->GetInt("ZuvoDizoStoryUnlocked"), 1);
    // Caught by hand rather than with EXPECT_THROW, to check the parameter name as well;
    // ADD_FAILURE reports a call that did not throw.
    for (Story bad : {Story::None, Story::ManiacLateSpaceEarly}) {
        try {
            f.tracker->IsUnlocked(bad);
            ADD_FAILURE();
        } catch (const engine::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.parameterName, "story");
        }
    }
    // ZubStory is open from the start and has no lock to lift, so asking about it is allowed but
    // unlocking it is an error.
    EXPECT_THROW(f.tracker->Unlock(Story::ZubStory), engine::ArgumentOutOfRangeError);

    EXPECT_FALSE(f.tracker->IsUnlocked(PageID(6)));
    f.tracker->Unlock(PageID(6));
    // The page's number is the end of its key, so each page has a key of its own.
    EXPECT_EQ(f.store->GetInt("IsPageUnlocked6"), 1);
    EXPECT_TRUE(f.tracker->IsUnlocked(PageID(6)));

    f.tracker->Unlock(LevelID(Story::GirlStory, 3));
    EXPECT_TRUE(f.tracker->IsUnlocked(LevelID(Story::ZubStory, 3))); // one index for all stories
    EXPECT_FALSE(f.tracker->IsUnlocked(LevelID(Story::ZubStory, 4)));
    f.tracker->UnlockAll();
    // 11 is the last index of the twelve-level line, the longest of the default ones.
    EXPECT_EQ(f.store->GetInt("LastUnlocked"), 11);
}

TEST(UserProgress, GiftsAreWrittenWholeOnEveryOpening) {
    ProgressFixture f;
    f.tracker->OpenGift(PageID(3));
    f.tracker->OpenGift(PageID(7));
    EXPECT_EQ(f.store->GetString("GiftsSaveData"), "{\"m_openedGifts\":[3,7]}");
    // Spoils the stored text to show that opening gift 3 again still writes. The list comes from
    // the tracker's memory, so the text is restored, and 3 is not added twice.
    f.store->SetString("GiftsSaveData", "changed behind its back");
    f.tracker->OpenGift(PageID(3));
    EXPECT_EQ(f.store->GetString("GiftsSaveData"), "{\"m_openedGifts\":[3,7]}");
    EXPECT_EQ(f.tracker->OpenedGifts(), (std::vector<PageID>{PageID(3), PageID(7)}));
}

TEST(UserProgress, ResetDeletesEveryKeyIncludingTheSwitches) {
    ProgressFixture f;
    UserSettings settings(f.store);
    settings.MusicEnabled(false);
    settings.VibroEnabled(false);
    f.tracker->OpenGift(PageID(1));
    // Put into the store directly, not through the tracker: the reset has to remove keys the
    // tracker did not write itself.
    f.store->SetInt("PageProgress_1", 3);
    f.tracker->ResetProgress();
    EXPECT_FALSE(f.store->HasKey("PageProgress_1"));
    EXPECT_FALSE(f.store->HasKey("GiftsSaveData"));
    EXPECT_TRUE(f.tracker->OpenedGifts().empty());
    // Asked of the same settings object that switched them off, so its answers follow the store
    // and are no longer the values set above.
    EXPECT_TRUE(settings.MusicEnabled());
    EXPECT_TRUE(settings.VibroEnabled());
}

TEST(UserProgress, TrialPeriodFollowsTheConfiguredTrialLevels) {
    struct Case {
        int trialLevels;
        int lastUnlocked;
        bool trial;
    };
    // With 3 trial levels a stored index of 1 is inside the trial and 2 is not: unlocking the
    // third level already ends it. With 1 the first level is past the trial from the start, and
    // with 0 there is no trial.
    for (const Case c : {Case{0, 0, false}, Case{3, 1, true}, Case{3, 2, false}, Case{1, 0, false}}) {
        ProgressFixture f;
        // Both numbers are set after the tracker was created, so they must be read when the
        // question is asked.
        f.package->SetConfigValue("gameplay_trial_levels", c.trialLevels);
        f.store->SetInt("LastUnlocked", c.lastUnlocked);
        EXPECT_EQ(f.tracker->IsTrialPeriod(), c.trial) << c.trialLevels << " " << c.lastUnlocked;
    }
}

// Lines as the game's content has them: one that merges into another past its
// own end, one that starts over, and one numbered from a first level index.
story::LevelProvider::Sequences MergingSequences() {
    return {
        Sequence(Story::ManiacEarlySpaceEarly, 4, Story::ManiacEarlySpaceLate, 4),
        Sequence(Story::ManiacEarlySpaceLate, 6, Story::ManiacEarlySpaceLate, 0),
        Sequence(Story::GirlStory, 3, Story::ManiacEarlySpaceEarly, 0, 2),
    };
}

// The stored number is shared by all lines, so it may not fit the one asked about. The tracker
// maps it when reading: below the line's first index gives the first level, inside the line gives
// that level, and past the last gives the merge level.
TEST(UserProgress, TheLastUnlockedLevelIsOneOfTheLineOrTheOneTheLineGoesOnWith) {
    struct Case {
        Story story;
        int stored;
        LevelID expected;
    };
    for (const auto& c : {
             // GirlStory has three levels numbered from 2, so 0 is raised to 2, 4 is still its own
             // last level and 5 goes on to the merge level. Taking the length 3 as the limit would
             // get 3 and 4 wrong.
             Case{Story::ManiacEarlySpaceEarly, 0, {Story::ManiacEarlySpaceEarly, 0}},
             Case{Story::ManiacEarlySpaceEarly, 3, {Story::ManiacEarlySpaceEarly, 3}},
             Case{Story::ManiacEarlySpaceEarly, 4, {Story::ManiacEarlySpaceLate, 4}},  // the line is won: its merge level
             Case{Story::ManiacEarlySpaceEarly, 40, {Story::ManiacEarlySpaceLate, 4}}, // levels removed by an update, too
             Case{Story::ManiacEarlySpaceEarly, -5, {Story::ManiacEarlySpaceEarly, 0}},
             Case{Story::ManiacEarlySpaceLate, 5, {Story::ManiacEarlySpaceLate, 5}},
             Case{Story::ManiacEarlySpaceLate, 6, {Story::ManiacEarlySpaceLate, 0}},   // a line that starts over
             Case{Story::GirlStory, 0, {Story::GirlStory, 2}},                         // numbered from 2
             Case{Story::GirlStory, 3, {Story::GirlStory, 3}},
             Case{Story::GirlStory, 4, {Story::GirlStory, 4}},                         // its last level, past its length
             Case{Story::GirlStory, 5, {Story::ManiacEarlySpaceEarly, 0}},
             Case{Story::None, 7, {Story::None, 7}},                                   // no line: the number as stored
         }) {
        auto store = std::make_shared<engine::MemorySettingsStore>();
        store->SetInt("LastUnlocked", c.stored);
        ProgressFixture f(store, MergingSequences());
        EXPECT_EQ(f.tracker->GetLastUnlocked(c.story), c.expected) << story::ToString(c.story) << " " << c.stored;
        // Storing the mapped value would lose progress: a line that starts over turns 6 into 0.
        EXPECT_EQ(store->GetInt("LastUnlocked"), c.stored) << "kept as stored";
    }
}

TEST(UserProgress, AfterTheLastLevelOfALineThatMergesTheNextRunGoesOnInTheMergedLine) {
    auto store = std::make_shared<engine::MemorySettingsStore>();
    {
        ProgressFixture f(store, MergingSequences());
        // Level 3 is the last of four, so the merge index 4 is stored, while the last played story
        // remains ManiacEarlySpaceEarly.
        f.Finish({Story::ManiacEarlySpaceEarly, 3}, true);
        EXPECT_TRUE(f.tracker->GameCompleted());
    }
    ProgressFixture again(store, MergingSequences());
    // Asked for the story played last, the stored 4 lies past its last index 3 and leads to level
    // 4 of the merged line.
    EXPECT_EQ(again.tracker->GetLastUnlocked(again.tracker->GetLastPlayedStory()), LevelID(Story::ManiacEarlySpaceLate, 4));
}

TEST(UserProgress, APlayerPastTheEndOfALineThatStartsOverIsNoLongerInTheTrial) {
    auto store = std::make_shared<engine::MemorySettingsStore>();
    // The line has levels 0 to 5, so 6 means that all of them were won.
    store->SetInt("LastUnlocked", 6);
    ProgressFixture f(store, MergingSequences());
    f.package->SetConfigValue("gameplay_trial_levels", 3);
    // The request makes this line the current one; no result is reported, so the stored 6 stays.
    f.loader->LoadLevel({Story::ManiacEarlySpaceLate, 0});
    ASSERT_EQ(f.tracker->GetLastUnlocked(Story::ManiacEarlySpaceLate), LevelID(Story::ManiacEarlySpaceLate, 0)) << "played from the start again";
    // The trial has to be judged by the stored 6. The mapped level is 0, and judging by that would
    // put the player back into the trial.
    EXPECT_FALSE(f.tracker->IsTrialPeriod()) << "six levels won are past a trial of three";
}

TEST(UserProgress, DamagedGiftListIsReportedReadAsEmptyAndLosesNothingElse) {
    auto store = std::make_shared<engine::MemorySettingsStore>();
    // Valid JSON up to the point where it breaks off after the comma.
    store->SetString("GiftsSaveData", "{\"m_openedGifts\":[3,");
    store->SetInt("LastUnlocked", 4);
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4);
    // Added before the fixture is built and removed right after, because the tracker reads the
    // gift list while it starts. The ring buffer keeps the last four messages.
    engine::Log::AddSink(sink);
    ProgressFixture f(store);
    engine::Log::RemoveSink(sink);
    EXPECT_TRUE(f.tracker->OpenedGifts().empty());
    ASSERT_FALSE(sink->last_formatted().empty());
    // back() is the newest message, so the report must be the last thing logged during the start,
    // and it must name the damaged key.
    EXPECT_NE(sink->last_formatted().back().find("GiftsSaveData"), std::string::npos);
    EXPECT_EQ(store->GetString("GiftsSaveData"), "{\"m_openedGifts\":[3,"); // left for the player's next gift to replace
    // The damage stays within its own key: the level number beside it is read as usual.
    EXPECT_EQ(f.tracker->GetLastUnlocked(Story::ZubStory).Index(), 4);
    f.tracker->OpenGift(PageID(2));
    EXPECT_EQ(store->GetString("GiftsSaveData"), "{\"m_openedGifts\":[2]}");
}

TEST(UserProgress, BadEntriesOfTheGiftListAreSkippedAndTheOthersKept) {
    struct Case {
        const char* stored;
        std::vector<PageID> read;
    };
    // Only whole numbers that fit are kept: text, null, 1.5, objects, nested lists and
    // 99999999999, which is beyond 32 bits, are dropped one by one. A value that is no list at all
    // reads as empty.
    for (const auto& c : {Case{"{\"m_openedGifts\":[3,7,\"x\"]}", {PageID(3), PageID(7)}},
                          Case{"{\"m_openedGifts\":[null,3,1.5,{},7,99999999999,[2]]}", {PageID(3), PageID(7)}},
                          Case{"{\"m_openedGifts\":[\"x\"]}", {}},
                          Case{"{\"m_openedGifts\":3}", {}}}) {
        auto store = std::make_shared<engine::MemorySettingsStore>();
        store->SetString("GiftsSaveData", c.stored);
        auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4);
        engine::Log::AddSink(sink);
        ProgressFixture f(store);
        engine::Log::RemoveSink(sink);
        EXPECT_EQ(f.tracker->OpenedGifts(), c.read) << c.stored;
        ASSERT_FALSE(sink->last_formatted().empty()) << c.stored;
        EXPECT_NE(sink->last_formatted().back().find("GiftsSaveData"), std::string::npos) << "what was skipped is told";
        // Starting up must not rewrite the key; the raw text stays until a gift is opened.
        EXPECT_EQ(store->GetString("GiftsSaveData"), c.stored) << "left as it was until the next gift";
        f.tracker->OpenGift(PageID(5));
        // The new gift goes behind those that were read, so the first row ends as 3, 7, 5.
        std::vector<PageID> after = c.read;
        after.push_back(PageID(5));
        // A second tracker on the same store reads back what OpenGift has just written.
        ProgressFixture again(store);
        EXPECT_EQ(again.tracker->OpenedGifts(), after) << "the next gift keeps those read: " << c.stored;
    }
}

TEST(UserProgress, ValuesSurviveARestartOnTheSqliteStore) {
    const auto dir = FreshDir();
    {
        // The inner block destroys this fixture and its store before the file is opened again, so
        // what the second fixture finds must come from disk.
        ProgressFixture f(std::make_shared<engine::SqliteSettingsStore>(dir / "settings.db"));
        f.Finish({Story::ZubStory, 2}, true);
        f.tracker->OpenGift(PageID(5));
        f.tracker->Unlock(PageID(5));
        f.tracker->RatedUs(true);
        UserSettings(f.store).MusicEnabled(false);
    }
    ProgressFixture again(std::make_shared<engine::SqliteSettingsStore>(dir / "settings.db"));
    // The win of level 2 in ZubStory stored 3, and that number holds for GirlStory too, whose six
    // levels include index 3.
    EXPECT_EQ(again.tracker->GetLastUnlocked(Story::GirlStory), LevelID(Story::GirlStory, 3));
    EXPECT_EQ(again.tracker->GetLastPlayedStory(), Story::ZubStory);
    EXPECT_EQ(again.tracker->OpenedGifts(), (std::vector<PageID>{PageID(5)}));
    EXPECT_TRUE(again.tracker->IsUnlocked(PageID(5)));
    EXPECT_TRUE(again.tracker->RatedUs());
    EXPECT_FALSE(UserSettings(again.store).MusicEnabled());
    std::filesystem::remove_all(dir);
}
