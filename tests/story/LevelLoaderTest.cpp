/*
 * Drives LevelLoader over a real engine one frame at a time and checks when its id, busy state,
 * event and callbacks change. A load runs through the engine's scenes to the setup function of the
 * build scene, which adds a TestLevel; its Awake registers the level with the loader. One step
 * finishes one scene operation, so a plain load or unload takes one step, while a reload, or a
 * transition away from a loaded level, takes two. The fixture's log records the event and the
 * callbacks with the current id, which shows both their order and the state each one sees.
 */
#include "story/LevelLoader.h"
#include "story/LevelProvider.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

using namespace story;

namespace {

// A level component that announces itself to the loader when its scene creates it.
class TestLevel : public engine::Component, public ILevel {
public:
    explicit TestLevel(ILevelOwner& owner) : owner_(owner) {}
    engine::Scene& Scene() const override { return *GetScene(); }
    int ChoiceCount() const override { return 0; }
    std::shared_ptr<const engine::AudioClip> Music() const override { return nullptr; }
    // The callback is dropped, so a level never finishes by itself and the tests alone move the
    // loader on.
    void PlayLevel(std::function<void(Result)>) override {}
    void HideLevel() override {}

protected:
    void Awake() override { owner_.Register(*this); }

private:
    // Used only in Awake. In the lifetime test the component can stay in its scene after the
    // loader is destroyed, and nothing may reach through this reference then.
    ILevelOwner& owner_;
};

std::shared_ptr<LevelSequence> Sequence(Story story, std::vector<int> buildIndices, Story mergeStory, int mergeIndex) {
    auto s = std::make_shared<LevelSequence>();
    s->m_story = story;
    for (int b : buildIndices) s->m_levels.push_back(std::make_shared<LevelDescription>(b));
    s->m_mergeStory = mergeStory;
    s->m_mergeIndex = mergeIndex;
    return s;
}

// Member order matters. The loader is built from the library and the engine's scenes, and the
// subscription, whose handler uses log and loader, is declared last so that it is destroyed first.
struct LoaderFixture : ::testing::Test {
    engine::Engine engine;
    std::shared_ptr<LevelProvider> library = std::make_shared<LevelProvider>(LevelProvider::Sequences{
        Sequence(Story::ZubStory, {1, 2}, Story::GirlStory, 1),
        Sequence(Story::GirlStory, {3, 4}, Story::ZubStory, 0),
    });
    LevelLoader loader{library, engine.Scenes()};
    std::vector<std::string> log;
    engine::Subscription unloadedSub = loader.LevelUnloaded().Subscribe([this] {
        log.push_back("unloaded " + loader.CurrentLevelID().ToString());
    });

    LoaderFixture() {
        // Main takes build index 0, so the level scenes get 1 to 4, the numbers used in the
        // library above. Reordering these names would send ids to other scenes.
        engine.Scenes().AddToBuild("Main", {});
        for (const char* name : {"Zub1", "Zub2", "Girl1", "Girl2"}) {
            engine.Scenes().AddToBuild(name, [this](engine::Scene& s) { s.CreateNode("level").AddComponent<TestLevel>(loader); });
        }
    }
    void Step() { engine.Step(1.0 / 64); }
    std::string LoadedScenes() {
        std::string out;
        for (int i = 0; i < engine.Scenes().SceneCount(); ++i) out += engine.Scenes().GetSceneAt(i).Name() + ";";
        return out;
    }
    // The id is read when the callback runs, not when Note is called; the text is captured by
    // value because the callback outlives this call.
    ILevelLoader::Callback Note(std::string what) {
        return [this, what] { log.push_back(what + " " + loader.CurrentLevelID().ToString()); };
    }
};

} // namespace

TEST_F(LoaderFixture, LoadSetsTheIdAtOnceAndCompletesOnALaterFrame) {
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
    engine::Log::AddSink(sink);
    engine::Log::SetGameLoggingEnabled(true);
    loader.LoadLevel({Story::GirlStory, 1}, Note("loaded"));
    // Logging and its sinks are set through static calls and reach beyond this test, so both are
    // reset before the first ASSERT, which would leave the test early on failure.
    engine::Log::SetGameLoggingEnabled(false);
    engine::Log::RemoveSink(sink);
    auto lines = sink->last_formatted();
    ASSERT_EQ(lines.size(), 1u);
    // At error severity, with the level's own (zero-based) index.
    const std::string line = lines[0].substr(0, lines[0].find_last_not_of("\r\n") + 1);
    EXPECT_TRUE(line.ends_with("[error] LoadLevel level ===== 1")) << line;

    EXPECT_EQ(loader.CurrentLevelID(), LevelID(Story::GirlStory, 1));
    EXPECT_TRUE(loader.IsBusy());
    EXPECT_FALSE(loader.IsLevelLoaded());
    Step();
    EXPECT_FALSE(loader.IsBusy());
    EXPECT_TRUE(loader.IsLevelLoaded());
    EXPECT_EQ(LoadedScenes(), "Girl2;");
    EXPECT_EQ(log, (std::vector<std::string>{"loaded (GirlStory, 1)"}));
}

TEST_F(LoaderFixture, LevelsGoToTheLoadersOwnEngineWhateverEngineIsCurrent) {
    engine::Engine other; // made current by its creation
    other.Scenes().AddToBuild("Main", {});
    loader.LoadLevel({Story::ZubStory, 1});
    Step();
    // The other engine is stepped too, so that a load sent to it by mistake would have run before
    // its scene count is checked.
    other.Step(1.0 / 64);
    EXPECT_EQ(LoadedScenes(), "Zub2;");
    EXPECT_EQ(other.Scenes().SceneCount(), 0);
    loader.ReloadLevel();
    Step();
    Step();
    EXPECT_EQ(LoadedScenes(), "Zub2;");
    EXPECT_EQ(other.Scenes().SceneCount(), 0);
}

TEST_F(LoaderFixture, UnloadClearsTheIdAfterRaisingLevelUnloaded) {
    loader.LoadLevel({Story::ZubStory, 0});
    Step();
    loader.UnloadLevel(Note("unload done"));
    EXPECT_TRUE(loader.IsBusy());
    Step();
    // The listener still sees the old id and the callback already sees None, so the id is cleared
    // between the two.
    EXPECT_EQ(log, (std::vector<std::string>{"unloaded (ZubStory, 0)", "unload done (None, 0)"}));
    EXPECT_EQ(loader.CurrentLevelID(), LevelID::None);
    EXPECT_FALSE(loader.IsLevelLoaded());
    EXPECT_EQ(LoadedScenes(), "");
}

TEST_F(LoaderFixture, ReloadRaisesLevelUnloadedAndKeepsTheId) {
    loader.LoadLevel({Story::ZubStory, 1});
    Step();
    auto* first = engine.FindObjectOfType<TestLevel>();
    loader.ReloadLevel(Note("reloaded"));
    Step(); // unload half
    EXPECT_EQ(log, (std::vector<std::string>{"unloaded (ZubStory, 1)"}));
    // Between the halves no level is loaded, yet the loader stays busy and refuses other calls.
    EXPECT_TRUE(loader.IsBusy());
    EXPECT_FALSE(loader.IsLevelLoaded());
    Step(); // load half
    EXPECT_EQ(log.back(), "reloaded (ZubStory, 1)");
    EXPECT_EQ(loader.CurrentLevelID(), LevelID(Story::ZubStory, 1));
    EXPECT_TRUE(loader.IsLevelLoaded());
    EXPECT_NE(engine.FindObjectOfType<TestLevel>(), nullptr);
    (void)first;
    EXPECT_EQ(LoadedScenes(), "Zub2;");
}

TEST_F(LoaderFixture, TransitionLoadsAtOnceBeforeAnyRegistrationAndUnloadsFirstAfterIt) {
    loader.TransitionLevel({Story::ZubStory, 0}, Note("first"));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first (ZubStory, 0)"}));
    loader.TransitionLevel({Story::GirlStory, 0}, Note("second"));
    Step();
    // One step covers the end of the unload and the start of the load: the listener saw (ZubStory,
    // 0), and the id changed after that.
    EXPECT_EQ(log.back(), "unloaded (ZubStory, 0)");
    EXPECT_EQ(loader.CurrentLevelID(), LevelID(Story::GirlStory, 0)); // requested at once by the load half
    EXPECT_TRUE(loader.IsBusy());
    Step();
    EXPECT_EQ(log.back(), "second (GirlStory, 0)");
    EXPECT_EQ(LoadedScenes(), "Girl1;");
}

TEST_F(LoaderFixture, NextLevelFollowsTheStoryThenItsMergeLevel) {
    loader.LoadLevel({Story::ZubStory, 0});
    Step();
    loader.TransitionNextLevel();
    Step();
    Step();
    EXPECT_EQ(loader.CurrentLevelID(), LevelID(Story::ZubStory, 1));
    loader.TransitionNextLevel(); // last level of ZubStory merges into (GirlStory, 1)
    Step();
    Step();
    EXPECT_EQ(loader.CurrentLevelID(), LevelID(Story::GirlStory, 1));
    EXPECT_EQ(LoadedScenes(), "Girl2;");
}

TEST_F(LoaderFixture, EveryOperationIsRefusedWhileAnotherRuns) {
    struct Attempt {
        const char* message;
        std::function<void(LevelLoader&)> call;
    };
    // TransitionNextLevel is refused under TransitionLevel's name, so its own name does not appear
    // in the error text.
    const std::vector<Attempt> attempts = {
        {"LoadLevel called while other process is running", [](LevelLoader& l) { l.LoadLevel({Story::ZubStory, 1}); }},
        {"UnloadLevel called while other process is running", [](LevelLoader& l) { l.UnloadLevel(); }},
        {"TransitionLevel called while other process is running", [](LevelLoader& l) { l.TransitionLevel({Story::ZubStory, 1}); }},
        {"TransitionLevel called while other process is running", [](LevelLoader& l) { l.TransitionNextLevel(); }},
        {"ReloadLevel called while other process is running", [](LevelLoader& l) { l.ReloadLevel(); }},
    };
    loader.LoadLevel({Story::ZubStory, 0});
    Step();
    // Each running operation: a load, an unload, and a reload in its unload half.
    const std::vector<std::function<void()>> running = {
        [&] { loader.TransitionLevel({Story::GirlStory, 0}); Step(); }, // now in its load half
        [&] { loader.UnloadLevel(); },
        [&] { loader.ReloadLevel(); },
    };
    for (std::size_t r = 0; r < running.size(); ++r) {
        // The unload case leaves no level, and ReloadLevel needs one, so a level is loaded again
        // before the third case.
        if (!loader.IsLevelLoaded()) {
            loader.LoadLevel({Story::ZubStory, 0});
            Step();
        }
        running[r]();
        ASSERT_TRUE(loader.IsBusy());
        // A refused call must leave the id alone, although an accepted LoadLevel sets it at once.
        const LevelID before = loader.CurrentLevelID();
        for (const auto& a : attempts) {
            try {
                a.call(loader);
                ADD_FAILURE() << "no error for " << a.message << " in case " << r;
            } catch (const engine::InvalidOperationError& e) {
                EXPECT_STREQ(e.what(), a.message);
            }
            EXPECT_EQ(loader.CurrentLevelID(), before);
        }
        Step();
        Step();
        EXPECT_FALSE(loader.IsBusy());
    }
}

TEST_F(LoaderFixture, ALevelOutsideItsStoryFailsBeforeAnySceneOperation) {
    loader.LoadLevel({Story::ZubStory, 1});
    Step();
    // ZubStory has only indices 0 and 1. The lookup fails before the id or the busy state is
    // touched, so the loaded level stays current.
    EXPECT_THROW(loader.LoadLevel({Story::ZubStory, 5}), engine::IndexOutOfRangeError);
    EXPECT_EQ(loader.CurrentLevelID(), LevelID(Story::ZubStory, 1));
    EXPECT_FALSE(loader.IsBusy());
}

TEST_F(LoaderFixture, ASceneOpenedDirectlyTakesItsIdFromTheCatalogue) {
    // No loader call is involved: the level's Awake registers it, and build index 4 is found as
    // position 1 of GirlStory.
    engine.Scenes().LoadSceneAsync("Girl2");
    Step();
    EXPECT_TRUE(loader.IsLevelLoaded());
    EXPECT_EQ(loader.CurrentLevelID(), LevelID(Story::GirlStory, 1));
}

TEST_F(LoaderFixture, UnloadWithoutALevelIsRefused) {
    // These throw the same error type as a busy loader, but they must not leave the loader busy,
    // or later loads would be refused.
    EXPECT_THROW(loader.UnloadLevel(), engine::InvalidOperationError);
    EXPECT_THROW(loader.ReloadLevel(), engine::InvalidOperationError);
    EXPECT_FALSE(loader.IsBusy());
}

// The scene operations outlive a loader that goes with its game: what completes
// afterwards finds no loader and calls nobody.
TEST(LevelLoaderLifetime, OperationsThatCompleteAfterTheLoaderIsGoneDoNothing) {
    enum class Operation { Load, Unload, Reload };
    for (Operation operation : {Operation::Load, Operation::Unload, Operation::Reload}) {
        engine::Engine engine;
        auto library = std::make_shared<LevelProvider>(LevelProvider::Sequences{Sequence(Story::ZubStory, {1}, Story::ZubStory, 0)});
        auto loader = std::make_shared<LevelLoader>(library, engine.Scenes());
        // A strong pointer captured by the scene's setup would keep the loader alive inside the
        // engine, and the reset below would not end it.
        std::weak_ptr<LevelLoader> weak = loader;
        engine.Scenes().AddToBuild("Main", {});
        engine.Scenes().AddToBuild("Zub1", [weak](engine::Scene& s) {
            if (auto owner = weak.lock()) s.CreateNode("level").AddComponent<TestLevel>(*owner);
        });
        if (operation != Operation::Load) {
            loader->LoadLevel({Story::ZubStory, 0});
            // Even a step of zero seconds finishes a scene operation, since it depends on frames
            // and not on elapsed time.
            engine.Step(0);
            ASSERT_TRUE(loader->IsLevelLoaded());
        }
        int called = 0;
        switch (operation) {
        case Operation::Load:
            loader->LoadLevel({Story::ZubStory, 0}, [&called] { ++called; });
            break;
        case Operation::Unload:
            loader->UnloadLevel([&called] { ++called; });
            break;
        case Operation::Reload:
            loader->ReloadLevel([&called] { ++called; });
            break;
        }
        loader.reset();
        // A reload that went on to its load half would need the second step to show it.
        engine.Step(0);
        engine.Step(0);
        EXPECT_EQ(called, 0);
    }
}
