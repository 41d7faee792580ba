/*
 * Builds a one-object scene from JSON text with the level scene format and tests a skin shop
 * together with the skeleton's state machine. The good case steps the engine and follows the
 * machine from state to state. The bad cases expect the build to throw, with the file, the place
 * in the JSON and the problem reported separately.
 */
#include "engine/assets/JsonDocument.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/AnimationStateMachine.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/TrackEntry.h"
#include "playback/LevelSceneFormat.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// A scene of the shipped characters: Zub has a state machine, the girl has none.
std::string Scene(const std::string& hero) {
    // The hero text is pasted between the brackets of the components array, so it must be one or
    // more JSON objects separated by commas.
    return R"({ "assets": { "skeletons": { "zub": "skeletons/zub.json", "girl": "skeletons/girl.json" } },
                "objects": [ { "name": "Hero", "components": [ )" +
           hero + R"( ] } ] })";
}

class SkinShopScene : public ::testing::Test {
protected:
    // The component types have to be registered before Build, which hands this registry to the
    // scene builder.
    SkinShopScene() { story::RegisterLevelSceneFormat(registry); }
    void Build(const std::string& hero) {
        // The name given here is not opened as a file; it is what a ContentError later reports as
        // its file.
        auto document = JsonDocument::Parse(Scene(hero), "Shop.json");
        SceneFile::Build(engine.Scenes().PersistentScene(), *document, GAME_CONTENT_DIR, registry);
    }
    // Follows the pointers without a check, so Build must already have made a "Hero" with a
    // Skeleton component.
    skeleton::SkeletonComponent& Hero() {
        return *engine.Scenes().PersistentScene().FindNode("Hero")->GetComponent<skeleton::SkeletonComponent>();
    }

    Engine engine;
    ComponentRegistry registry;
};

TEST_F(SkinShopScene, ZubShownOffByTypeOneNodsThenDances) {
    Build(R"({ "type": "Skeleton", "skeleton": "zub", "stateMachine": true }, { "type": "PlayerSkinShop", "shopType": 1 })");
    auto* machine = Hero().GetStateMachine();
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->CurrentState(), "Idle");
    // Right after the build the machine is still in "Idle"; this first frame is what moves it to
    // "Show3".
    engine.Step(1.0 / 64);
    EXPECT_EQ(machine->CurrentState(), "Show3") << "fired when the shop first runs";
    // 64 steps of 1/64 s make exactly one second, enough to pass the 0.8 s nod and its change of
    // state.
    for (int i = 0; i < 64; ++i) engine.Step(1.0 / 64); // the 0.8 s nod ends, and he dances
    EXPECT_EQ(machine->CurrentState(), "Show2");
    EXPECT_EQ(Hero().GetAnimationState()->GetCurrent(0)->GetAnimation()->Name(), "Dance");
}

TEST_F(SkinShopScene, AShopOrAMachineTheSkeletonCannotServeIsReportedWithThePlace) {
    struct Case {
        const char* hero;
        const char* place;
        const char* problem;
    };
    // The number after "components" is the position in the hero text: the shop is 1 when it
    // follows a skeleton and 0 when it stands alone.
    const Case cases[] = {
        {R"({ "type": "Skeleton", "skeleton": "girl", "stateMachine": true })", "/objects/0/components/0/stateMachine",
         "the skeleton has no state machine"},
        {R"({ "type": "Skeleton", "skeleton": "girl" }, { "type": "PlayerSkinShop", "shopType": 4 })", "/objects/0/components/1/shopType",
         "the skeleton has no state machine to fire \"Show1\" in"},
        {R"({ "type": "PlayerSkinShop", "shopType": 4 })", "/objects/0/components/0", "a skin shop goes on an object with a Skeleton, after it"},
    };
    for (const auto& c : cases) {
        try {
            // Build must throw here; if it returns, the next line records a failure and the loop
            // goes on with the other cases.
            Build(c.hero);
            ADD_FAILURE() << "accepted: " << c.hero;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file, "Shop.json");
            EXPECT_EQ(e.place, c.place) << c.hero;
            EXPECT_EQ(e.problem, c.problem) << c.hero;
        }
    }
}

} // namespace
