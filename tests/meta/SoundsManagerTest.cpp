/*
 * Tests a sounds manager that starts and stops the background track, stops three other sounds, and
 * holds the single place for a manager in its game's slot. SoundsGame assembles one game: an
 * engine, a container that binds the slot, and a loaded scene in which managers with five looping
 * sources are made. The container is set as injector before any manager is added, and the tests
 * step the engine before they read the slot.
 */
#include "meta/SoundsManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

namespace {

// One game: its engine, and the slot its container binds.
struct SoundsGame {
    engine::Engine engine;
    std::shared_ptr<meta::SoundsManagerSlot> slot = std::make_shared<meta::SoundsManagerSlot>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    // Owned by the engine and valid once the constructor has finished loading it.
    engine::Scene* scene = nullptr;

    SoundsGame() {
        container->Bind<meta::SoundsManagerSlot>().FromInstance(slot);
        engine.SetInjector(container);
        engine.Scenes().AddToBuild("Main", {});
        auto op = engine.Scenes().LoadSceneAsync(0);
        // A step of no time is enough to complete the load, after which the operation hands out
        // its scene.
        engine.Step(0);
        scene = op->GetScene();
    }

    engine::AudioSource& Source(engine::Node& node, const std::string& name) {
        auto& source = node.CreateChild(name).AddComponent<engine::AudioSource>();
        // Thirty looping seconds cannot run out within these short tests, so a silent source was
        // stopped or never started.
        source.SetClip(std::make_shared<engine::AudioClip>(name, 30.0f));
        source.SetLoop(true);
        return source;
    }

    meta::SoundsManager& Manager(const std::string& name) {
        auto& node = scene->CreateNode(name);
        auto& manager = node.AddComponent<meta::SoundsManager>();
        manager.bgm = &Source(node, "bgm");
        manager.steps = &Source(node, "steps");
        manager.car = &Source(node, "car");
        manager.package = &Source(node, "package");
        manager.resource = &Source(node, "resource");
        return manager;
    }
};

struct SoundsFixture : ::testing::Test, SoundsGame {};

} // namespace

TEST_F(SoundsFixture, TheBackgroundTrackStartsAndStopsAndTheOtherSoundsOnlyStop) {
    auto& manager = Manager("Sounds");
    engine.Step(0.1);
    manager.EnableBgm(true);
    EXPECT_TRUE(manager.bgm.Get()->IsPlaying());
    manager.EnableBgm(false);
    EXPECT_FALSE(manager.bgm.Get()->IsPlaying());

    // Pairs a source with the call that must silence it, through pointers to members. The names do
    // not match up: the gyroscooter call stops car and the board call stops package.
    struct Case {
        engine::Ref<engine::AudioSource> meta::SoundsManager::*source;
        void (meta::SoundsManager::*stop)();
    };
    for (const Case c : {Case{&meta::SoundsManager::steps, &meta::SoundsManager::stop_click_StepSound},
                         Case{&meta::SoundsManager::car, &meta::SoundsManager::stop_gyroscooter_Sound},
                         Case{&meta::SoundsManager::package, &meta::SoundsManager::stop_board_Sound}}) {
        // All three are started again on each turn, because the turn before left one of them
        // silent.
        for (auto* source : {manager.steps.Get(), manager.car.Get(), manager.package.Get()}) source->Play();
        (manager.*c.stop)();
        auto* stopped = (manager.*c.source).Get();
        EXPECT_FALSE(stopped->IsPlaying()) << stopped->GetNode().Name();
        for (auto* other : {manager.steps.Get(), manager.car.Get(), manager.package.Get()}) {
            if (other == stopped) continue;
            EXPECT_TRUE(other->IsPlaying()) << other->GetNode().Name() << " stopped with " << stopped->GetNode().Name();
        }
    }
    // The play calls are there for the scene data and play nothing.
    for (auto* source : {manager.steps.Get(), manager.car.Get(), manager.package.Get()}) source->Stop();
    manager.click_StepSound();
    manager.get_ResourceSound();
    manager.gyroscooter_Sound();
    manager.board_Sound();
    // Every source was silent before the four calls, bgm since EnableBgm(false), so one that plays
    // now was started by them.
    for (auto* source : {manager.bgm.Get(), manager.steps.Get(), manager.car.Get(), manager.package.Get(), manager.resource.Get()}) {
        EXPECT_FALSE(source->IsPlaying()) << source->GetNode().Name();
    }
}

TEST_F(SoundsFixture, TheFirstManagerOfAGameIsItsOnlyOneAndItsPlaceEmptiesWithIt) {
    auto& first = Manager("First");
    // A Ref turns empty when its component is destroyed, so it can be asked about a manager that
    // may be gone.
    engine::Ref<meta::SoundsManager> firstRef(&first);
    engine.Step(0.1);
    ASSERT_EQ(slot->Instance(), &first);

    auto& second = Manager("Second");
    // The plain reference second dangles once the manager is destroyed in the next step; the
    // checks after that go through this Ref.
    engine::Ref<meta::SoundsManager> secondRef(&second);
    engine.Step(0.1);
    EXPECT_EQ(slot->Instance(), &first);
    EXPECT_FALSE(secondRef) << "a second manager destroys its object";
    EXPECT_EQ(scene->FindNode("Second"), nullptr);

    // The slot has to let go of a destroyed manager, or the third one would be turned away as a
    // duplicate.
    engine.Destroy(first.GetNode());
    engine.Step(0.1);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(slot->Instance(), nullptr);
    // A manager made afterwards takes the empty place.
    auto& third = Manager("Third");
    engine.Step(0.1);
    EXPECT_EQ(slot->Instance(), &third);
}

// Two games keep their own managers: each slot is its game's.
TEST(SoundsManagerSlot, TwoGamesEachKeepTheirOwnManager) {
    // Both games are alive at once. If they shared one place, b's manager would come second and be
    // destroyed.
    SoundsGame a, b;
    auto& managerA = a.Manager("Sounds");
    auto& managerB = b.Manager("Sounds");
    a.engine.Step(0.1);
    b.engine.Step(0.1);
    EXPECT_EQ(a.slot->Instance(), &managerA);
    EXPECT_EQ(b.slot->Instance(), &managerB);
}
