#include "app/LevelState.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/store/MemorySettingsStore.h"
#include "meta/CollectAnimator.h"
#include "meta/CollectionMemory.h"
#include "meta/Collector.h"
#include "meta/DropAnimation.h"
#include "meta/StarComponent.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "story/LevelLoader.h"
#include "story/LevelProvider.h"

#include <gtest/gtest.h>

namespace {

using meta::CollectableID;
using meta::StarFlags;
using story::LevelID;
using story::Story;

const LevelID ZUB_2{Story::ZubStory, 2};

// The star services of the main scene over a memory store, and level scenes
// whose objects the test makes.
struct StarsFixture : ::testing::Test {
    engine::Engine engine;
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<platform::RecordingAdvertisingPackage> package = std::make_shared<platform::RecordingAdvertisingPackage>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<story::LevelLoader> loader;
    std::shared_ptr<app::LevelState> state;
    meta::CollectionMemory* memory = nullptr;
    meta::CollectAnimator* animator = nullptr;
    meta::Collector* collector = nullptr;
    std::function<void(engine::Scene&)> levelObjects;
    std::vector<CollectableID> obtained;
    engine::Subscription obtainedSub;

    StarsFixture() {
        auto seq = std::make_shared<story::LevelSequence>();
        for (int i = 0; i < 4; ++i) seq->m_levels.push_back(std::make_shared<story::LevelDescription>(1));
        loader = std::make_shared<story::LevelLoader>(std::make_shared<story::LevelProvider>(story::LevelProvider::Sequences{seq}));
        state = std::make_shared<app::LevelState>(loader);
        container->Bind<engine::ISettingsStore>().FromInstance(store);
        container->Bind<platform::IAdvertisingPackage>().FromInstance(package);
        container->Bind<app::ILevelState>().FromInstance(state);
        engine.SetInjector(container);
        package->SetConfigValue("gameplay_stars_unlocked", 1);

        auto& persistent = engine.Scenes().PersistentScene();
        auto& camera = persistent.CreateNode("Camera").AddComponent<engine::render::Camera2D>();
        camera.SetOrthographicSize(5);
        auto& stars = persistent.CreateNode("Stars");
        memory = &stars.AddComponent<meta::CollectionMemory>();
        animator = &stars.AddComponent<meta::CollectAnimator>();
        collector = &stars.AddComponent<meta::Collector>();
        collector->m_memory = memory;
        collector->m_animator = animator;
        container->BindInterfacesAndSelfTo<meta::Collector, meta::ICollector>().FromExisting(*collector);
        obtainedSub = memory->Obtained().Subscribe([this](const CollectableID& id) { obtained.push_back(id); });

        engine.Scenes().AddToBuild("Main", {});
        engine.Scenes().AddToBuild("Level", [this](engine::Scene& scene) {
            if (levelObjects) levelObjects(scene);
        });
        engine.Step(0);
    }

    void Load(LevelID level) {
        bool done = false;
        if (loader->IsLevelLoaded() || engine.Scenes().GetSceneByName("Level")) {
            auto* scene = engine.Scenes().GetSceneByName("Level");
            auto op = engine.Scenes().UnloadSceneAsync(*scene);
            while (!op->IsDone()) engine.Step(0.25);
        }
        loader->LoadLevel(level, [&done] { done = true; });
        while (!done) engine.Step(0.25);
    }

    meta::StarComponent& Star(engine::Scene& scene, int number, engine::Vec3 position = {}) {
        auto& node = scene.CreateNode("Star" + std::to_string(number));
        node.transform.localPosition = position;
        auto& star = node.AddComponent<meta::StarComponent>();
        star.m_number = number;
        return star;
    }
    meta::StarComponent* FindStar(int number) {
        auto* scene = engine.Scenes().GetSceneByName("Level");
        auto* node = scene ? scene->FindNode("Star" + std::to_string(number)) : nullptr;
        return node ? node->GetComponent<meta::StarComponent>() : nullptr;
    }
    void ThreeStars() {
        levelObjects = [this](engine::Scene& scene) {
            for (int n = 1; n <= 3; ++n) Star(scene, n, {static_cast<float>(n) - 2.0f, 0, 0});
        };
    }
    void Tap(const meta::StarComponent& star) {
        engine::Input::Click(star.ScreenPoint());
        engine.Step(0);
    }
};

TEST_F(StarsFixture, StoresFlagsPerLevelAndANewStarAddsToTheTotal) {
    memory->Obtain(CollectableID(ZUB_2, 2));
    EXPECT_EQ(store->GetInt("LevelStarsZubStory_2"), 2);
    EXPECT_EQ(store->GetInt("TotalLevlStars"), 1);
    memory->Obtain(CollectableID(ZUB_2, 1));
    memory->Obtain(CollectableID(ZUB_2, 1)); // already collected: announced again, counted once
    EXPECT_EQ(memory->GetCollectablesOnLevel(ZUB_2).StarsCollected, StarFlags::Star1 | StarFlags::Star2);
    EXPECT_EQ(memory->GetCollectablesSummary().StarsCollected, 2);
    EXPECT_EQ(obtained.size(), 3u);
    EXPECT_TRUE(memory->IsCollected(CollectableID(ZUB_2, 1)));
    EXPECT_FALSE(memory->IsCollected(CollectableID(ZUB_2, 3)));
    EXPECT_FALSE(memory->IsCollected(CollectableID(LevelID{Story::GirlStory, 2}, 1)));

    // Discarding forgets the level but keeps the total, so a star collected again counts again.
    memory->DiscardLevel(ZUB_2);
    EXPECT_FALSE(store->HasKey("LevelStarsZubStory_2"));
    EXPECT_EQ(memory->GetCollectablesOnLevel(ZUB_2).StarsCollected, StarFlags::None);
    memory->Obtain(CollectableID(ZUB_2, 1));
    EXPECT_EQ(memory->GetCollectablesSummary().StarsCollected, 3);

    // Extra stars are announced with their placement and stored nowhere.
    const auto keys = store->Count();
    memory->Obtain(CollectableID(std::string("daily_bonus")));
    EXPECT_EQ(store->Count(), keys);
    EXPECT_EQ(store->GetInt("TotalLevlStars"), 3);
    EXPECT_EQ(obtained.back().ExtraPlacement(), "daily_bonus");
    EXPECT_FALSE(obtained.back().IsOnLevel());
    EXPECT_FALSE(memory->IsCollected(obtained.back()));
}

TEST(StarFlagsTest, CountsOnlyTheThreeStarBits) {
    EXPECT_EQ(meta::StarFlagsUtility::Count(StarFlags::None), 0);
    EXPECT_EQ(meta::StarFlagsUtility::Count(StarFlags::Star1 | StarFlags::Star3), 2);
    EXPECT_EQ(meta::StarFlagsUtility::Count(static_cast<StarFlags>(7)), 3);
    EXPECT_EQ(meta::StarFlagsUtility::Count(static_cast<StarFlags>(8 | 2)), 1);
}

TEST_F(StarsFixture, StarsCollectedBeforeHideAtRegistrationAndATapCollectsOnce) {
    store->SetInt("LevelStarsZubStory_2", 2);
    ThreeStars();
    Load(ZUB_2);
    ASSERT_NE(FindStar(2), nullptr);
    EXPECT_FALSE(FindStar(2)->GetNode().ActiveSelf());
    EXPECT_TRUE(FindStar(1)->GetNode().ActiveSelf());
    EXPECT_TRUE(FindStar(3)->GetNode().ActiveSelf());

    int raised = 0;
    auto sub = FindStar(3)->m_onCollect.Subscribe([&raised] { ++raised; });
    Tap(*FindStar(3));
    Tap(*FindStar(3));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(FindStar(3)->IsCollected());
    EXPECT_EQ(store->GetInt("LevelStarsZubStory_2"), 6);
    EXPECT_EQ(store->GetInt("TotalLevlStars"), 1);
    // A tap beside a star misses it.
    engine::Input::Click(FindStar(1)->ScreenPoint() + engine::Vec2{0, 200});
    engine.Step(0);
    EXPECT_FALSE(FindStar(1)->IsCollected());

    // After a discard every star shows again on the next play.
    memory->DiscardLevel(ZUB_2);
    Load(ZUB_2);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(FindStar(n)->GetNode().ActiveSelf()) << n;
}

TEST_F(StarsFixture, StarsSwitchedOffHideEverywhere) {
    package->SetConfigValue("gameplay_stars_unlocked", 0);
    ThreeStars();
    Load(ZUB_2);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(FindStar(n)->GetNode().ActiveSelf()) << n;
    EXPECT_FALSE(memory->CollectablesAvailable());
    // The configuration's default is off too.
    package->SetGameConfig({});
    EXPECT_FALSE(memory->CollectablesAvailable());
}

TEST_F(StarsFixture, ExtraStarIsShownAgainOnTheNextPlay) {
    levelObjects = [this](engine::Scene& scene) {
        auto& star = Star(scene, 1);
        star.m_type = meta::StarComponent::Type::ExtraStar;
        star.m_extraID = "bonus_cave";
    };
    Load(ZUB_2);
    Tap(*FindStar(1));
    ASSERT_EQ(obtained.size(), 1u);
    EXPECT_EQ(obtained[0].ExtraPlacement(), "bonus_cave");
    EXPECT_EQ(store->GetInt("TotalLevlStars"), 0);
    Load(ZUB_2);
    EXPECT_TRUE(FindStar(1)->GetNode().ActiveSelf());
}

} // namespace
