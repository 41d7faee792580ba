/*
 * Plays scripted levels through a real level state and checks what the analytics observers make of
 * them. PlayLevel loads a level, raises its start, its choices and its result, and the observers
 * turn these into advertising package calls or log lines. Page events are also remembered in the
 * settings store, which the fixture shares between observers so that a restart can be imitated.
 * The last test leaves the fixture aside and checks the custom events sent to the regional SDK.
 */
#include "monetisation/LogAnalytics.h"
#include "monetisation/RegionalEdition.h"
#include "monetisation/TjDataManager.h"
#include "monetisation/TorvaneAnalytics.h"

#include "progress/LevelState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/store/MemorySettingsStore.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RecordingRegionalSdk.h"
#include "story/LevelLoader.h"
#include "story/LevelProvider.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

using namespace monetisation;
using story::OutcomeType;
using story::Story;

namespace {

// A level state over a loader whose current level the test sets with LoadLevel.
struct AnalyticsFixture : ::testing::Test {
    engine::Engine engine;
    std::shared_ptr<story::LevelLoader> loader;
    std::shared_ptr<app::LevelState> state;
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<platform::RecordingAdvertisingPackage> package = std::make_shared<platform::RecordingAdvertisingPackage>();
    // Keeps the last 64 log messages in memory; older ones would be overwritten, so a much longer
    // scenario needs a larger buffer.
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);

    AnalyticsFixture() {
        auto seq = std::make_shared<story::LevelSequence>();
        // Five levels give the valid indices 0 to 4, which is the range PlayLevel can be asked
        // for.
        for (int i = 0; i < 5; ++i) seq->m_levels.push_back(std::make_shared<story::LevelDescription>(0));
        loader = std::make_shared<story::LevelLoader>(std::make_shared<story::LevelProvider>(story::LevelProvider::Sequences{seq}), engine.Scenes());
        state = std::make_shared<app::LevelState>(loader);
        engine.Scenes().AddToBuild("Level", {});
        // Severity and text without a timestamp, so that whole lines can be compared.
        sink->set_pattern("[%l] %v");
        engine::Log::AddSink(sink);
        engine::Log::SetGameLoggingEnabled(true);
    }
    ~AnalyticsFixture() override {
        // Logging and its sinks are process-wide, so both are put back here; otherwise later tests
        // would keep writing into this fixture's sink.
        engine::Log::SetGameLoggingEnabled(false);
        engine::Log::RemoveSink(sink);
    }
    // Takes a zero-based index, while reports use index + 1. Choices are numbered from 1 in the
    // order of the outcomes, and an empty list plays a level without choices. An observer has to
    // exist before this is called, since the events are raised during the call.
    void PlayLevel(int index, std::vector<OutcomeType> outcomes, bool won) {
        // Loading comes first because it sets the current level that the observers report on.
        loader->LoadLevel({Story::ZubStory, index});
        state->OnLevelStarted();
        int choice = 1;
        for (auto outcome : outcomes) {
            state->OnChoiceStarted(choice);
            state->OnChoiceEnded(choice, outcome);
            ++choice;
        }
        state->OnLevelFinished(won ? story::Result::MakeCompleted() : story::Result::MakeFailed());
        engine.Step(0.25);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (auto& l : sink->last_formatted()) {
            // Drops the loader's own messages and cuts the line ending the sink adds. For a line
            // of nothing but line breaks the search gives npos, and npos + 1 wraps to 0, which
            // yields an empty string.
            if (l.find("LoadLevel level") == std::string::npos) out.push_back(l.substr(0, l.find_last_not_of("\r\n") + 1));
        }
        return out;
    }
};

} // namespace

TEST_F(AnalyticsFixture, LevelsAndChoicesBecomeLevelAndChunkCallsWithOnePageEventEach) {
    TorvaneAnalytics analytics(state, package, store);
    PlayLevel(2, {OutcomeType::Good, OutcomeType::Bad, OutcomeType::OneTimeSpecial}, false);
    // Index 2 is reported as level 3, and choice 1 as page 2, because a chunk's number is the
    // choice plus one. The event id joins both, as in 3_2. A OneTimeSpecial outcome starts its
    // chunk and sends its page event but neither completes nor fails the chunk.
    EXPECT_EQ(package->CallTexts(), (std::vector<std::string>{
                                        "LevelStarted(3)",
                                        "ChunkStarted(page, 2)", "ChunkCompleted()", "SendEvent(page_choice, 3_2, Good)",
                                        "ChunkStarted(page, 3)", "ChunkFailed()", "SendEvent(page_choice, 3_3, Bad)",
                                        "ChunkStarted(page, 4)", "SendEvent(page_choice, 3_4, OneTimeSpecial)",
                                        "LevelFailed(3, 0)",
                                    }));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[info] Dispatched \"page_choice\" event Good", "[info] Dispatched \"page_choice\" event Bad",
                                                 "[info] Dispatched \"page_choice\" event OneTimeSpecial"}));
}

TEST_F(AnalyticsFixture, APageIsReportedOnceAcrossRestartsWhateverItsLaterOutcome) {
    {
        // The inner scope destroys the first observer before the second is created. Two living
        // observers on the same state would both report the second run.
        TorvaneAnalytics analytics(state, package, store);
        PlayLevel(0, {OutcomeType::Bad}, false);
    }
    package->ClearCalls();
    TorvaneAnalytics afterRestart(state, package, store);
    // The page was read back from the store by the new observer. That is why replaying it sends no
    // page event, although the chunk and level calls still go out.
    ASSERT_EQ(afterRestart.TrackedPages().size(), 1u);
    PlayLevel(0, {OutcomeType::Special}, true);
    EXPECT_EQ(package->CountOf("SendEvent"), 0u);
    EXPECT_EQ(package->CountOf("ChunkCompleted"), 1u);
    EXPECT_EQ(package->CallTexts().back(), "LevelCompleted(1, 0)");
}

TEST_F(AnalyticsFixture, NoPageEventsWhenPageTrackingIsOffButEverythingElseStillGoes) {
    // Written before the observer is built, so that it is in place whenever the observer reads it.
    store->SetInt("CanTrackPages", 0);
    TorvaneAnalytics analytics(state, package, store);
    PlayLevel(1, {OutcomeType::Good}, true);
    EXPECT_EQ(package->CountOf("SendEvent"), 0u);
    EXPECT_EQ(package->CountOf("ChunkCompleted"), 1u);
    // With tracking off the page is not remembered either, so switching tracking on later does not
    // find it marked as already reported.
    EXPECT_FALSE(store->HasKey("TrackedPages"));
}

TEST_F(AnalyticsFixture, ADamagedPageListIsLoggedAndReadAsEmpty) {
    store->SetString("TrackedPages", "[not json");
    // An unrelated key, there to show that recovering from the broken list leaves the rest of the
    // store alone.
    store->SetInt("LastUnlocked", 7);
    TorvaneAnalytics analytics(state, package, store);
    EXPECT_TRUE(analytics.TrackedPages().empty());
    ASSERT_FALSE(Lines().empty());
    EXPECT_NE(Lines().back().find("TrackedPages"), std::string::npos);
    EXPECT_EQ(store->GetInt("LastUnlocked"), 7);
}

TEST_F(AnalyticsFixture, LevelEndWithoutAResultSendsNothing) {
    TorvaneAnalytics analytics(state, package, store);
    // Raised directly, without loading or finishing a level, so the observer finds no result and
    // has to return without a call.
    state->LevelEnded().Raise();
    EXPECT_TRUE(package->Calls().empty());
}

TEST_F(AnalyticsFixture, LogAnalyticsWritesLevelsAndStages) {
    LogAnalytics log(state);
    PlayLevel(4, {OutcomeType::Special, OutcomeType::Bad, OutcomeType::OneTimeSpecial}, true);
    // Uses the same numbering as the package calls: index 4 is level 5 and the first choice is
    // stage 2. Special counts as completed, while OneTimeSpecial leaves a started line with no
    // ending.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[info] Level 5 started", "[info] Stage 2 started", "[info] Stage 2 completed",
                                                 "[info] Stage 3 started", "[info] Stage 3 failed", "[info] Stage 4 started",
                                                 "[info] Level 5 completed"}));
}

TEST(TjDataManager, SendsTheCustomEventsOfTheSceneButtons) {
    engine::Engine engine;
    auto sdk = std::make_shared<platform::RecordingRegionalSdk>();
    auto container = std::make_shared<engine::Container>();
    auto regional = std::make_shared<RegionalEdition>();
    container->Bind<platform::IRegionalSdk>().FromInstance(sdk);
    container->Bind<RegionalEdition>().FromInstance(regional);
    engine.SetInjector(container);
    engine.Scenes().AddToBuild("S", {});
    auto op = engine.Scenes().LoadSceneAsync(0);
    engine.Step(0.25);
    op->GetScene()->CreateNode("tj").AddComponent<TjDataManager>();
    // The component registers itself with the shared RegionalEdition when it is added, and callers
    // reach it from there. The assertion stops the test before the pointer is used.
    ASSERT_NE(regional->tjDataManager.Instance(), nullptr);
    regional->tjDataManager.Instance()->app_loading_show();
    regional->tjDataManager.Instance()->self_map("forest");
    regional->tjDataManager.Instance()->self_button("play");
    regional->tjDataManager.Instance()->self_skin("120");
    // Each event carries the name of its method; those with an argument add one key of their own,
    // such as money for self_skin.
    EXPECT_EQ(sdk->CallTexts(), (std::vector<std::string>{"SendEvent(app_loading_show)", "SendEvent(self_map, map=forest)",
                                                          "SendEvent(self_button, click=play)", "SendEvent(self_skin, money=120)"}));
}
