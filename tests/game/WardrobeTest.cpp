/*
 * Checks that the start screen's wardrobe graphic plays its entrance state and then stays idle, by
 * recording the states its machine enters.
 */
#include "GameFixture.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/AnimationStateMachine.h"
#include "engine/skeleton/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game_test;

namespace {

// Gives null when there is no main scene or no graphic on a node of that name; the first match
// wins.
engine::skeleton::SkeletonGraphic* WardrobeZub(app::Game& game) {
    auto* scene = game.MainScene();
    if (!scene) return nullptr;
    for (auto* graphic : scene->FindComponents<engine::skeleton::SkeletonGraphic>()) {
        if (graphic->GetNode().Name() == "Wardrobe") return graphic;
    }
    return nullptr;
}

} // namespace

TEST(Wardrobe, ZubHopsOnceTheStartScreenHasComeInThenIdles) {
    GameFixture f;
    f.Boot();
    auto* zub = WardrobeZub(*f.game);
    ASSERT_TRUE(zub);
    auto* machine = zub->GetStateMachine();
    ASSERT_TRUE(machine) << "the start screen's Zub runs his state machine";
    std::vector<std::string> states;
    auto entered = machine->StateEntered.Subscribe([&](const std::string& s) { states.push_back(s); });
    ASSERT_TRUE(f.RunUntil([&] { return machine->CurrentState() == "Show1"; }, 10)) << "the hop of a start screen that shows";
    EXPECT_EQ(f.TopScreen(), "StartScreen") << "not behind the loading screen";
    ASSERT_TRUE(f.RunUntil([&] { return machine->CurrentState() == "Idle"; }, 1)) << "the 0.6 s hop ends in idling";
    f.Run(3);
    EXPECT_EQ(machine->CurrentState(), "Idle");
    // Show1 and Idle make two entries, and a second hop during the extra run would add more. It is
    // an upper bound because states entered before the subscription are not recorded.
    EXPECT_LE(states.size(), 2u) << "he shows off once";
}
