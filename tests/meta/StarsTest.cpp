/*
 * Runs star collecting from end to end: stars register as a level loads, a tap collects one, its
 * flag and the total are stored, and the star drops, flies to the counter and fills a slot.
 * StarsFixture builds the services in the persistent scene, so they outlive the levels it loads
 * and unloads. A test describes a level by setting levelObjects before it calls Load.
 * CounterFixture adds a canvas with the counter, built on the same animator.
 */
#include "progress/LevelState.h"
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
#include "meta/StarCounter.h"
#include "meta/StarServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "meta/FlyAnimation.h"
#include "meta/SparkleEffect.h"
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
    // These three point at components in the persistent scene. The engine owns them, and Load
    // leaves that scene alone.
    meta::CollectionMemory* memory = nullptr;
    meta::CollectAnimator* animator = nullptr;
    meta::Collector* collector = nullptr;
    // Called each time the Level scene is built; left empty, it gives a level without objects.
    std::function<void(engine::Scene&)> levelObjects;
    std::vector<CollectableID> obtained;
    // Declared after obtained, so it is destroyed before the vector its callback writes to.
    engine::Subscription obtainedSub;

    StarsFixture() {
        auto seq = std::make_shared<story::LevelSequence>();
        for (int i = 0; i < 4; ++i) seq->m_levels.push_back(std::make_shared<story::LevelDescription>(1));
        loader = std::make_shared<story::LevelLoader>(std::make_shared<story::LevelProvider>(story::LevelProvider::Sequences{seq}), engine.Scenes());
        state = std::make_shared<app::LevelState>(loader);
        container->Bind<engine::ISettingsStore>().FromInstance(store);
        container->Bind<platform::IAdvertisingPackage>().FromInstance(package);
        container->Bind<app::ILevelState>().FromInstance(state);
        // The bindings and the injector come before BuildStarServices, so that store, package and
        // level state are in place when the components are made.
        engine.SetInjector(container);
        package->SetConfigValue("gameplay_stars_unlocked", 1);

        auto& persistent = engine.Scenes().PersistentScene();
        auto& camera = persistent.CreateNode("Camera").AddComponent<engine::render::Camera2D>();
        camera.SetOrthographicSize(5);
        auto services = meta::BuildStarServices(persistent.CreateNode("Main"));
        meta::BindStarServices(*container, services);
        memory = services.memory.Get();
        animator = services.animator.Get();
        collector = services.collector.Get();
        obtainedSub = memory->Obtained().Subscribe([this](const CollectableID& id) { obtained.push_back(id); });

        // Main is added first, so Level gets build index 1, the number given to each
        // LevelDescription above.
        engine.Scenes().AddToBuild("Main", {});
        engine.Scenes().AddToBuild("Level", [this](engine::Scene& scene) {
            if (levelObjects) levelObjects(scene);
        });
        engine.Step(0);
    }

    // Replaces a level that is already there, so a second call with the same level is a replay
    // with new star objects. Both waits advance the engine by 0.25 seconds a step, and time passes
    // for the persistent scene too.
    void Load(LevelID level) {
        bool done = false;
        if (loader->IsLevelLoaded() || engine.Scenes().GetSceneByName("Level")) {
            auto* scene = engine.Scenes().GetSceneByName("Level");
            auto op = engine.Scenes().UnloadSceneAsync(*scene);
            while (!op->IsDone()) engine.Step(0.25);
        }
        // The callback holds done by reference, which is sound because the loop below does not let
        // the function return before it has run.
        loader->LoadLevel(level, [&done] { done = true; });
        while (!done) engine.Step(0.25);
    }

    meta::StarComponent& Star(engine::Scene& scene, int number, engine::Vec3 position = {}) {
        // FindStar searches by this name, so the number in it has to agree.
        auto& node = scene.CreateNode("Star" + std::to_string(number));
        node.transform.localPosition = position;
        auto& star = node.AddComponent<meta::StarComponent>();
        star.m_number = number;
        return star;
    }
    // Gives null when no level is present or it has no such node. Load replaces the stars, so look
    // them up again after it instead of keeping old pointers.
    meta::StarComponent* FindStar(int number) {
        auto* scene = engine.Scenes().GetSceneByName("Level");
        auto* node = scene ? scene->FindNode("Star" + std::to_string(number)) : nullptr;
        return node ? node->GetComponent<meta::StarComponent>() : nullptr;
    }
    void ThreeStars() {
        levelObjects = [this](engine::Scene& scene) {
            // The stars stand one unit apart, at x = -1, 0 and 1, which keeps their tap points
            // apart.
            for (int n = 1; n <= 3; ++n) Star(scene, n, {static_cast<float>(n) - 2.0f, 0, 0});
        };
    }
    // The step of 0 delivers the click without moving time forward, so animations stay where they
    // are.
    void Tap(const meta::StarComponent& star) {
        engine::Input::Click(star.ScreenPoint());
        engine.Step(0);
    }
};

TEST_F(StarsFixture, StoresFlagsPerLevelAndANewStarAddsToTheTotal) {
    memory->Obtain(CollectableID(ZUB_2, 2));
    // Each star has one bit: star 1 is worth 1, star 2 is 2 and star 3 is 4. Star 2 alone is
    // therefore stored as 2, and stars 2 and 3 together as 6.
    EXPECT_EQ(store->GetInt("LevelStarsZubStory_2"), 2);
    EXPECT_EQ(store->GetInt("TotalLevlStars"), 1);
    memory->Obtain(CollectableID(ZUB_2, 1));
    memory->Obtain(CollectableID(ZUB_2, 1)); // already collected: announced again, counted once
    EXPECT_EQ(memory->GetCollectablesOnLevel(ZUB_2).StarsCollected, StarFlags::Star1 | StarFlags::Star2);
    EXPECT_EQ(memory->GetCollectablesSummary().StarsCollected, 2);
    // Three calls to Obtain give three announcements, though the repeated star left the total at
    // 2.
    EXPECT_EQ(obtained.size(), 3u);
    EXPECT_TRUE(memory->IsCollected(CollectableID(ZUB_2, 1)));
    EXPECT_FALSE(memory->IsCollected(CollectableID(ZUB_2, 3)));
    // The same level number in another story is a different level with its own flags.
    EXPECT_FALSE(memory->IsCollected(CollectableID(LevelID{Story::GirlStory, 2}, 1)));

    // Discarding forgets the level but keeps the total, so a star collected again counts again.
    memory->DiscardLevel(ZUB_2);
    EXPECT_FALSE(store->HasKey("LevelStarsZubStory_2"));
    EXPECT_EQ(memory->GetCollectablesOnLevel(ZUB_2).StarsCollected, StarFlags::None);
    memory->Obtain(CollectableID(ZUB_2, 1));
    // The total was 2 before the discard and becomes 3, although the level itself now holds one
    // star.
    EXPECT_EQ(memory->GetCollectablesSummary().StarsCollected, 3);

    // Extra stars are announced with their placement and stored nowhere.
    const auto keys = store->Count();
    memory->Obtain(CollectableID(std::string("daily_bonus")));
    EXPECT_EQ(store->Count(), keys);
    EXPECT_EQ(store->GetInt("TotalLevlStars"), 3);
    EXPECT_EQ(obtained.back().ExtraPlacement(), "daily_bonus");
    EXPECT_FALSE(obtained.back().IsOnLevel());
    // An extra star is not remembered even right after it was obtained, which is why it can appear
    // again on the next play.
    EXPECT_FALSE(memory->IsCollected(obtained.back()));
}

TEST(StarFlagsTest, CountsOnlyTheThreeStarBits) {
    EXPECT_EQ(meta::StarFlagsUtility::Count(StarFlags::None), 0);
    EXPECT_EQ(meta::StarFlagsUtility::Count(StarFlags::Star1 | StarFlags::Star3), 2);
    EXPECT_EQ(meta::StarFlagsUtility::Count(static_cast<StarFlags>(7)), 3);
    // 8 | 2 is binary 1010. The bit worth 8 belongs to none of the three stars, so just Star2 is
    // counted.
    EXPECT_EQ(meta::StarFlagsUtility::Count(static_cast<StarFlags>(8 | 2)), 1);
}

TEST_F(StarsFixture, StarsCollectedBeforeHideAtRegistrationAndATapCollectsOnce) {
    // Seeds the flags of star 2 alone and leaves the total untouched, so the total checked further
    // down is 1 and not 2.
    store->SetInt("LevelStarsZubStory_2", 2);
    ThreeStars();
    Load(ZUB_2);
    // A star collected earlier is switched off, not removed, so its node is still found.
    ASSERT_NE(FindStar(2), nullptr);
    EXPECT_FALSE(FindStar(2)->GetNode().ActiveSelf());
    // Switched on again (by a timeline), a hidden star still takes no tap.
    FindStar(2)->GetNode().SetActive(true);
    Tap(*FindStar(2));
    EXPECT_TRUE(FindStar(2)->IsHidden());
    EXPECT_FALSE(FindStar(2)->IsCollected());
    EXPECT_TRUE(FindStar(1)->GetNode().ActiveSelf());
    EXPECT_TRUE(FindStar(3)->GetNode().ActiveSelf());

    int raised = 0;
    // Counts collections and not taps: the second tap lands on a star that is already collected.
    auto sub = FindStar(3)->m_onCollect.Subscribe([&raised] { ++raised; });
    Tap(*FindStar(3));
    Tap(*FindStar(3));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(FindStar(3)->IsCollected());
    // The seeded 2 and the 4 of star 3 combine to 6.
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

TEST_F(StarsFixture, ATapThatAPanelTakesLeavesTheStar) {
    ThreeStars();
    Load(ZUB_2);
    auto& canvas = engine.Scenes().PersistentScene().CreateNode("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    canvas.AddComponent<engine::ui::RectTransform>();
    auto& panel = canvas.CreateChild("Panel");
    auto& rect = panel.AddComponent<engine::ui::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the panel over the whole canvas, so
    // it covers the star wherever it is drawn.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    panel.AddComponent<engine::ui::Image>();
    engine.Step(0);
    Tap(*FindStar(1));
    EXPECT_FALSE(FindStar(1)->IsCollected());
    // The same tap on the same star now succeeds, which shows that the panel was what held it
    // back.
    panel.SetActive(false);
    Tap(*FindStar(1));
    EXPECT_TRUE(FindStar(1)->IsCollected());
}

TEST_F(StarsFixture, StarsSwitchedOffHideEverywhere) {
    package->SetConfigValue("gameplay_stars_unlocked", 0);
    // The setting was 1 when the services were built and is 0 now, so it has to be read later than
    // their construction.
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
        // The number serves the node name that FindStar looks for; as an extra star it is
        // announced by its placement instead.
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

TEST_F(StarsFixture, ADropLandsExactlyOnTheGroundAndBouncesThreeTimesBeforeItFlies) {
    levelObjects = [](engine::Scene& scene) {
        // The holder gives the star a parent to leave and an offset: with no position of its own
        // it stands at (1, 1, 0) in the world. The scale of one half makes the scale animation's
        // end at 1 visible.
        auto& holder = scene.CreateNode("Holder");
        holder.transform.localPosition = {1, 1, 0};
        auto& star = holder.CreateChild("Star1");
        star.transform.localScale = {0.5f, 0.5f, 1};
        star.AddComponent<meta::StarComponent>().m_number = 1;
        star.AddComponent<meta::DropAnimation>();
    };
    std::vector<engine::Vec3> path;
    bool flying = false;
    // This flight calls done at once, so whatever follows a flight takes place where the star lies
    // on the ground.
    animator->RegisterFlyAnimation([&flying](meta::StarComponent&, std::function<void()> done) {
        flying = true;
        done();
    });
    Load(ZUB_2);
    // Here Star1 is a child of Holder, so it is looked up by component and not by its name at the
    // top of the scene.
    auto* star = engine.Scenes().GetSceneByName("Level")->FindComponent<meta::StarComponent>();
    ASSERT_NE(star, nullptr);
    // No engine step comes between this call and the checks up to the loop, so the first sparkle
    // and the detaching must happen inside Collect.
    star->Collect();
    // A sparkle where the drop begins.
    auto* sparkle = engine.Scenes().PersistentScene().FindComponent<meta::SparkleEffect>();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->Plays(), 1);
    EXPECT_EQ(sparkle->GetNode().WorldPosition(), (engine::Vec3{1, 1, 0}));
    // The star leaves its holder where it stands.
    EXPECT_EQ(star->GetNode().Parent(), nullptr);
    EXPECT_EQ(star->GetNode().WorldPosition(), (engine::Vec3{1, 1, 0}));
    // A 64th of a second is exact in binary, so the step length itself adds no rounding error.
    const float dt = 1.0f / 64;
    // Gives up after 20 simulated seconds, so a drop that never ends fails at the assertion below
    // instead of hanging.
    for (int frame = 0; frame < 64 * 20 && !flying; ++frame) {
        engine.Step(dt);
        path.push_back(star->GetNode().WorldPosition());
    }
    ASSERT_TRUE(flying);
    // A sparkle where the flight ended (here at once, on the ground).
    EXPECT_EQ(sparkle->Plays(), 2);
    // The drop was given no ground level, so -2.7 is its default.
    EXPECT_EQ(sparkle->GetNode().WorldPosition(), (engine::Vec3{1, -2.7f, 0}));
    // The scale animation is completed when the star flies.
    EXPECT_EQ(star->GetNode().transform.localScale, (engine::Vec3{1, 1, 1}));
    int landings = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_GE(path[i].y, -2.7f) << i;
        EXPECT_EQ(path[i].x, 1.0f);
        // A landing is the first frame at exactly the ground level; further frames spent there are
        // skipped. The exact comparison holds because the drop puts the star on the ground instead
        // of leaving it wherever the step would end.
        if (path[i].y != -2.7f || (i > 0 && path[i - 1].y == -2.7f)) continue;
        ++landings;
        ASSERT_GE(i, 1u);
        // The first two landings read path[i + 2] below and need two more frames. The third reads
        // nothing further, so widening the limit by 2 asks only that i itself is within the path.
        ASSERT_LT(i + 2, path.size() + (landings == 3 ? 2 : 0));
        // The frame after landing the star stays put, then rises with 0.75 of its landing speed.
        if (landings == 3) break;
        EXPECT_EQ(path[i + 1], path[i]);
        // Measured over the frame before the landing frame, because the landing frame is cut short
        // at the ground and would give too low a speed. One more step of gravity then gives the
        // speed at impact, which is negative.
        const float before = (path[i - 1].y - path[i - 2].y) / dt;
        const float landingSpeed = before - 9.8f * dt;
        // For a landing speed of -8 the star leaves at 6. Gravity takes 9.8 / 64, about 0.153,
        // leaving 5.847, and in one 64th of a second that is a rise of about 0.091.
        const float rise = path[i + 2].y - path[i + 1].y;
        EXPECT_NEAR(rise, (-0.75f * landingSpeed - 9.8f * dt) * dt, 1e-4f) << landings;
    }
    EXPECT_EQ(landings, 3);
    // It flies the frame after its third landing, from the ground.
    EXPECT_EQ(path[path.size() - 1].y, -2.7f);
    EXPECT_EQ(path[path.size() - 2].y, -2.7f);

    // A second drop of the same star is ignored.
    flying = false;
    // The ignored call drops its callback instead of running it, so nothing should wait for a
    // second drop to finish.
    star->GetNode().GetComponent<meta::DropAnimation>()->Animate([&flying] { flying = true; });
    engine.Step(dt);
    EXPECT_FALSE(flying);
}

// The counter and the flight over a real canvas.
struct CounterFixture : StarsFixture {
    meta::StarCounter* counter = nullptr;
    engine::ui::UIGroup* group = nullptr;
    // The base constructor has already run, so animator points at a finished service.
    CounterFixture() {
        auto& canvas = engine.Scenes().PersistentScene().CreateNode("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<engine::ui::RectTransform>();
        counter = &meta::BuildStarCounter(canvas, *animator);
        group = counter->m_group.Get();
        engine.Step(0);
    }
    // Writes the slots as text from first to last, with an asterisk for a full star and a dot for
    // anything else: "*.." is one of three.
    std::string Slots() const {
        std::string out;
        for (auto& image : counter->m_stars) out += image->GetSprite() == counter->m_fullStar ? '*' : '.';
        return out;
    }
    // Loading a level leaves the counter invisible; it is the level start that shows it, and a
    // quarter of a second is enough for it to reach full opacity.
    void Start() {
        state->OnLevelStarted();
        engine.Step(0.25);
    }
};

TEST_F(CounterFixture, SlotsFillInCollectionOrderAndTheStarFliesToTheNextSlot) {
    store->SetInt("LevelStarsZubStory_2", 2);
    ThreeStars();
    Load(ZUB_2);
    EXPECT_EQ(group->Alpha(), 0.0f);
    Start();
    EXPECT_EQ(group->Alpha(), 1.0f);
    // The star collected earlier is number 2, yet it fills the first slot: slots show how many
    // stars there are, not which ones.
    EXPECT_EQ(Slots(), "*..");
    EXPECT_EQ(counter->m_countLabel->Text(), "1/3");

    auto* star = FindStar(3);
    // Read before the counter's punch moves it.
    const engine::Vec2 slot2 = counter->GetNode().Find("Slot2")->GetComponent<engine::ui::RectTransform>()->WorldPosition();
    Tap(*star);
    EXPECT_EQ(store->GetInt("LevelStarsZubStory_2"), 6); // stored at the tap, before any animation
    // The slot stays empty until the star arrives, although the store is already up to date.
    EXPECT_EQ(Slots(), "*..");
    // Steps until the slot fills, for at most 10 simulated seconds; the check after the loop
    // reports a flight that never arrives.
    for (int i = 0; i < 64 * 10 && Slots() != "**."; ++i) engine.Step(1.0 / 64);
    EXPECT_EQ(Slots(), "**.");
    // The star ends hidden on the second slot.
    EXPECT_FALSE(star->GetNode().ActiveSelf());
    // The star lives in the world and the slot on the canvas, so the star's place is projected to
    // the screen before the two are compared.
    const engine::Vec2 end = engine::render::Camera2D::Main(engine)->WorldToScreenPoint(star->GetNode().WorldPosition().XY());
    EXPECT_NEAR(end.x, slot2.x, 0.01f);
    EXPECT_NEAR(end.y, slot2.y, 0.01f);

    auto* sparkle = engine.Scenes().PersistentScene().FindComponent<meta::SparkleEffect>();
    EXPECT_EQ(sparkle->Plays(), 2); // at the drop and at the counter
    Tap(*FindStar(1));
    for (int i = 0; i < 64 * 10 && Slots() != "***"; ++i) engine.Step(1.0 / 64);
    EXPECT_EQ(Slots(), "***");
    // Star 1 adds its 1 to the stored 6, which makes 7, all three flags.
    EXPECT_EQ(store->GetInt("LevelStarsZubStory_2"), 7);
    EXPECT_EQ(counter->m_countLabel->Text(), "3/3");

    // Finishing the level hides the counter again within the same quarter second.
    state->OnLevelFinished(story::Result::MakeCompleted());
    engine.Step(0.25);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST_F(CounterFixture, StaysInvisibleWithStarsOff) {
    package->SetConfigValue("gameplay_stars_unlocked", 0);
    Load(ZUB_2);
    // The level start that shows the counter in the other test must leave it hidden here.
    Start();
    EXPECT_EQ(group->Alpha(), 0.0f);
}

} // namespace
