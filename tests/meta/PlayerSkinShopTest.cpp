/*
 * Checks that a skin shop component turns its type number into one animation trigger and fires it
 * on the hero's state machine when it first runs. The fixture builds a skeleton whose machine has
 * a state per trigger. Its tests add a shop, step the engine two frames and read the machine's
 * current state; the last test leaves the machine out and reads the captured log instead.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/AnimationStateMachine.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/StateMachineData.h"
#include "meta/PlayerSkinShop.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;
using meta::PlayerSkinShop;

namespace {

TEST(PlayerSkinShop, EachTypeFiresItsTrigger) {
    // The mapping is not in numeric order: 1 gives Show3 while 3 gives Show2. Numbers just outside
    // 1 to 4 give no trigger at all.
    const std::pair<int, std::optional<std::string_view>> table[] = {
        {1, "Show3"}, {2, "Stay"}, {3, "Show2"}, {4, "Show1"}, {0, std::nullopt}, {5, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& [type, trigger] : table) EXPECT_EQ(PlayerSkinShop::TriggerFor(type), trigger) << "type " << type;
}

// A character whose state machine idles and has a state for each of the four triggers.
class ShopFixture : public ::testing::Test {
protected:
    ShopFixture() {
        auto data = std::make_shared<skeleton::SkeletonData>("hero");
        data->AddBone("root");
        auto machine = std::make_shared<skeleton::StateMachineData>();
        // State, animation and trigger share a name, so the state reached tells which trigger was
        // fired.
        for (const char* name : {"Idle", "Show1", "Show2", "Show3", "Stay"}) {
            data->AddAnimation(name).SetDuration(1);
            machine->AddState(name, name);
        }
        for (const char* name : {"Show1", "Show2", "Show3", "Stay"}) {
            machine->AddTrigger(name);
            machine->AddTransition("", name, name);
        }
        data->SetStateMachine(machine);
        hero.SetSkeletonData(data);
    }
    // The fields are filled in after AddComponent, which is early enough because the shop fires in
    // a later engine step.
    PlayerSkinShop& Shop(int type) {
        auto& shop = node.AddComponent<PlayerSkinShop>();
        shop.type = type;
        shop._animator = Ref<skeleton::AnimatedSkeleton>(&hero);
        return shop;
    }

    // Declaration order matters: node is made from engine and hero from node.
    Engine engine;
    Node& node = engine.Scenes().PersistentScene().CreateNode("Hero");
    skeleton::SkeletonComponent& hero = node.AddComponent<skeleton::SkeletonComponent>();
};

TEST_F(ShopFixture, WhenItFirstRunsTheCharacterGoesToTheStateOfItsType) {
    for (const auto& [type, state] : {std::pair{1, "Show3"}, {2, "Stay"}, {3, "Show2"}, {4, "Show1"}}) {
        // Starting again puts the machine back in Idle, so the state left by the previous type
        // cannot pass for this one's.
        hero.StartStateMachine();
        auto& shop = Shop(type);
        engine.Step(1.0 / 64); // the shop fires as it starts; the machine takes it in the same frame's update
        engine.Step(1.0 / 64);
        EXPECT_EQ(hero.GetStateMachine()->CurrentState(), state) << "type " << type;
        engine.DestroyImmediate(shop);
    }
}

TEST_F(ShopFixture, ItStartsAMachineNotYetRunningAndAnotherTypeFiresNothing) {
    Shop(3);
    engine.Step(1.0 / 64);
    engine.Step(1.0 / 64);
    ASSERT_TRUE(hero.GetStateMachine());
    EXPECT_EQ(hero.GetStateMachine()->CurrentState(), "Show2");

    // The machine still stands in Show2 and must return to Idle first. The shop of type 3 is still
    // on the node, so staying in Idle also shows that it does not fire again.
    hero.StartStateMachine();
    auto& idle = Shop(7);
    engine.Step(1.0 / 64);
    engine.Step(1.0 / 64);
    EXPECT_EQ(hero.GetStateMachine()->CurrentState(), "Idle");
    engine.DestroyImmediate(idle);
}

TEST(PlayerSkinShopFaults, ACharacterWithoutAMachineIsToldInTheLog) {
    LogCapture log;
    Engine engine;
    auto& node = engine.Scenes().PersistentScene().CreateNode("Plain");
    auto& hero = node.AddComponent<skeleton::SkeletonComponent>();
    auto data = std::make_shared<skeleton::SkeletonData>("plain");
    data->AddBone("root");
    hero.SetSkeletonData(data);
    auto& shop = node.AddComponent<PlayerSkinShop>();
    // Type 4 has a trigger, so the missing machine is what keeps it from firing.
    shop.type = 4;
    shop._animator = Ref<skeleton::AnimatedSkeleton>(&hero);
    engine.Step(1.0 / 64);
    engine.Step(1.0 / 64);
    EXPECT_EQ(hero.GetStateMachine(), nullptr);
    EXPECT_NE(log.Text().find("Skin shop on \"Plain\": the character has no animation state machine"), std::string::npos) << log.Text();
}

} // namespace
