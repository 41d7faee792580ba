/*
 * Checks that scene loads and unloads are only requested at the call and finish in a later engine
 * step. The fixture registers two scene builders, each making one node whose Marker logs when it
 * wakes and when it is destroyed. Tests request an operation, call Step by hand, then compare the
 * log, the operation and the list of loaded scenes.
 */
#include "Fixtures.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Marker : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Awake() override {
        if (log) log->push_back(name + ".Awake");
    }
    void OnDestroy() override {
        if (log) log->push_back(name + ".OnDestroy");
    }
};

struct ScenesFixture {
    // Declared before the engine so that it is destroyed after it: markers may still log from
    // OnDestroy while the engine is torn down.
    std::vector<std::string> log;
    Engine engine;
    ScenesFixture() {
        engine.Scenes().AddToBuild("Main", [this](Scene& s) {
            auto& m = s.CreateNode("main").AddComponent<Marker>();
            m.log = &log;
            m.name = "main";
        });
        engine.Scenes().AddToBuild("Level", [this](Scene& s) {
            // The log and name are set after AddComponent returns, yet "level.Awake" is logged:
            // what a builder adds wakes only after these fields are set.
            auto& m = s.CreateNode("level").AddComponent<Marker>();
            m.log = &log;
            m.name = "level";
        });
    }
};
} // namespace

TEST(Scenes, LoadCompletesOnALaterFrameAndCallbacksRunInOrder) {
    ScenesFixture f;
    auto op = f.engine.Scenes().LoadSceneAsync("Level");
    op->OnCompleted([&] { f.log.push_back("first"); });
    op->OnCompleted([&] { f.log.push_back("second"); });
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(f.engine.Scenes().SceneCount(), 0);
    f.engine.Step(0.25);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(f.log, (std::vector<std::string>{"level.Awake", "first", "second"}));
    ASSERT_NE(op->GetScene(), nullptr);
    EXPECT_EQ(op->GetScene()->Name(), "Level");
    // The index follows the order of the AddToBuild calls: Main is 0, Level is 1.
    EXPECT_EQ(op->GetScene()->BuildIndex(), 1);
    EXPECT_EQ(f.engine.Scenes().GetSceneByName("Level"), op->GetScene());
    EXPECT_EQ(f.engine.Scenes().GetSceneByBuildIndex(1), op->GetScene());
}

TEST(Scenes, LoadStartedInACompletionCallbackCompletesAFrameLater) {
    ScenesFixture f;
    std::shared_ptr<SceneOperation> second;
    // The second load is requested while the first one completes inside Step, and that same step
    // must not finish it.
    f.engine.Scenes().LoadSceneAsync(0)->OnCompleted([&] { second = f.engine.Scenes().LoadSceneAsync(1); });
    f.engine.Step(0.25);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsDone());
    f.engine.Step(0.25);
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(f.engine.Scenes().SceneCount(), 2);
}

TEST(Scenes, UnloadDestroysTheScenesObjectsOnALaterFrame) {
    ScenesFixture f;
    auto op = f.engine.Scenes().LoadSceneAsync("Level");
    f.engine.Step(0.25);
    Scene* level = op->GetScene();
    // The Ref turns false once its object is destroyed, so it can be tested after the unload, when
    // a plain pointer would dangle.
    Ref<Marker> marker(level->FindComponent<Marker>());
    bool unloaded = false;
    f.engine.Scenes().UnloadSceneAsync(*level)->OnCompleted([&] { unloaded = true; });
    // A scene whose unload is pending cannot be unloaded again.
    EXPECT_THROW(f.engine.Scenes().UnloadSceneAsync(*level), InvalidOperationError);
    EXPECT_TRUE(marker);
    f.engine.Step(0.25);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(marker);
    EXPECT_EQ(f.log.back(), "level.OnDestroy");
    EXPECT_EQ(f.engine.Scenes().SceneCount(), 0);
}

TEST(Scenes, PersistentObjectsSurviveASingleLoad) {
    ScenesFixture f;
    auto op = f.engine.Scenes().LoadSceneAsync("Main", LoadSceneMode::Single);
    f.engine.Step(0.25);
    Node* keep = op->GetScene()->FindNode("main");
    f.engine.Scenes().DontDestroyOnLoad(*keep);
    Ref<Node> keepRef(keep);
    f.engine.Scenes().LoadSceneAsync("Level", LoadSceneMode::Single);
    f.engine.Step(0.25);
    EXPECT_TRUE(keepRef);
    EXPECT_EQ(keepRef->GetScene(), &f.engine.Scenes().PersistentScene());
    // Only Level counts: the single load replaced Main, and the persistent scene that now holds
    // the kept node is not included.
    EXPECT_EQ(f.engine.Scenes().SceneCount(), 1);
    EXPECT_NE(f.engine.FindObjectOfType<Marker>(), nullptr);
}

TEST(Scenes, UnknownScenesFailAtOnce) {
    ScenesFixture f;
    EXPECT_THROW(f.engine.Scenes().LoadSceneAsync("Nope"), InvalidOperationError);
    EXPECT_THROW(f.engine.Scenes().LoadSceneAsync(7), InvalidOperationError);
    EXPECT_THROW(f.engine.Scenes().AddToBuild("Main", {}), InvalidOperationError);
}

