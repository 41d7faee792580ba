/*
 * Tests the ways a screen reference gets its screen: built from a registered resource template,
 * loaded with a scene, or not loadable at all. A push through a reference goes straight to the
 * manager if the screen is registered and loads it first if not; a reference told to unload does
 * so once the screen is hidden and off the stack. Resource screens appear inside the call, while
 * scene screens need engine steps to load, wait and unload. A last test covers the mask
 * controller, which writes its threshold into a shared material.
 */
#include "screens/MaskController.h"
#include "screens/Resources.h"
#include "screens/ScreenBehaviour.h"
#include "screens/ScreenManager.h"
#include "screens/ScreenReferenceFromResource.h"
#include "screens/ScreenReferenceFromScene.h"
#include "screens/ScreenReferenceNotLoadable.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Material.h"
#include "engine/ui/Image.h"

#include "support/TestScreens.h"

#include <gtest/gtest.h>

using namespace screens;
using namespace engine;

namespace {

class ScreenReferenceTest : public ::testing::Test {
protected:

    // A scene in the build list that holds one instant screen.
    int AddScreenScene(const std::string& sceneName, const std::string& screenID) {
        // The ID is captured by value because the builder runs when the scene is loaded, long
        // after this call has returned. The result is the scene's index in the build list.
        return engine.Scenes().AddToBuild(sceneName, [screenID](Scene& scene) {
            scene.CreateNode(screenID).AddComponent<ScreenBehaviour>(screenID);
        });
    }
    // A step is 15.625 ms, just under the 16 ms a scene screen waits, so one step is too short and
    // two are enough.
    void Step() { engine.Step(1.0 / 64); }
    // The counter is held by reference, so it must live until the callback has run.
    std::function<void()> Count(int& counter) {
        return [&counter] { ++counter; };
    }

    Engine engine;
    TestScreens screens{engine};
    std::shared_ptr<Resources> resources = std::make_shared<Resources>();
    SubscriptionBag subscriptions;
};

// Remembers what its field held when it woke.
struct AwakeProbe : Component {
    int m_value = 0;
    // Starts at -1 to tell a probe that never woke from one that woke with its field still at 0.
    int valueInAwake = -1;
    void Awake() override { valueInAwake = m_value; }
};

TEST_F(ScreenReferenceTest, AResourceScreenIsCreatedAtOnceAndSurvivesSceneChangesUntilUnloaded) {
    int built = 0;
    resources->Register("Screens/Settings", [&built](Node& root) {
        ++built;
        root.CreateChild("panel").AddComponent<ScreenBehaviour>("settings");
        // The field is set after the component is added. The probe can read 3 on waking only if
        // the template is built inactive and woken afterwards.
        root.AddComponent<AwakeProbe>().m_value = 3;
    });
    engine.Scenes().AddToBuild("Level", {});
    ScreenReferenceFromResource reference(engine, resources, "settings", "Screens/Settings", true);
    EXPECT_FALSE(reference.IsLoaded());

    int callbacks = 0;
    // Building, pushing and calling back all happen inside this call; no step is needed.
    reference.Push(*screens, std::make_shared<Request>(), Count(callbacks));
    ASSERT_TRUE(reference.IsLoaded());
    auto* screen = dynamic_cast<ScreenBehaviour*>(screens->GetScreen("settings").Get());
    ASSERT_NE(screen, nullptr);
    // It lives in the persistent scene, which is what keeps it out of reach of the single-mode
    // loads below.
    EXPECT_EQ(reference.Instance()->GetScene(), &engine.Scenes().PersistentScene());
    EXPECT_EQ(reference.Instance()->Name(), "Settings");
    EXPECT_EQ(reference.Instance()->GetComponent<AwakeProbe>()->valueInAwake, 3) << "woken once its fields were set";
    EXPECT_EQ(engine.Scenes().PersistentScene().FindNode("Building"), nullptr) << "nothing left of the building";
    EXPECT_EQ(screens->GetTopScreen(), "settings");
    EXPECT_EQ(callbacks, 1);

    // A single-mode load replaces every loaded scene but not the screen.
    engine.Scenes().LoadSceneAsync("Level", LoadSceneMode::Single);
    Step();
    // The second load replaces the scene that the first one brought in, so a real replacement
    // takes place.
    engine.Scenes().LoadSceneAsync("Level", LoadSceneMode::Single);
    Step();
    EXPECT_EQ(screens->GetScreen("settings").Get(), screen);
    EXPECT_TRUE(screen->IsShown());

    // Unloaded after its hide: the reference lets go at once, the object goes at the frame's end.
    reference.Pop(*screens);
    EXPECT_FALSE(reference.IsLoaded());
    EXPECT_EQ(reference.Instance(), nullptr);
    // The reference has already forgotten its instance, but the screen stays registered until the
    // object is destroyed in this step.
    Step();
    EXPECT_FALSE(screens->HasScreen("settings"));

    reference.Push(*screens, {});
    EXPECT_EQ(built, 2) << "the next push creates it afresh";
    EXPECT_EQ(screens->GetTopScreen(), "settings");

    ScreenReferenceFromResource missing(engine, resources, "nowhere", "Screens/Nowhere");
    EXPECT_THROW(missing.Push(*screens, {}), KeyNotFoundError);
    // The failed push leaves the stack as it was, with the settings screen still on it.
    EXPECT_EQ(screens->StackDepth(), 1u);
    EXPECT_THROW(resources->Register("Screens/Settings", {}), DuplicateKeyError);

    // A template that fails to build leaves nothing behind.
    resources->Register("Screens/Broken", [](Node& root) {
        root.AddComponent<ScreenBehaviour>("broken");
        throw std::runtime_error("bad template");
    });
    ScreenReferenceFromResource broken(engine, resources, "broken", "Screens/Broken");
    // The template's own exception reaches the caller. The screen it had already added must go
    // with the half-built node, or its ID would stay taken.
    EXPECT_THROW(broken.Push(*screens, {}), std::runtime_error);
    EXPECT_FALSE(broken.IsLoaded());
    EXPECT_FALSE(screens->HasScreen("broken"));
    EXPECT_EQ(engine.Scenes().PersistentScene().FindNode("Building"), nullptr);
}

TEST_F(ScreenReferenceTest, ASceneScreenLoadsIntoItsOwnEngineWhateverEngineIsCurrent) {
    const int index = AddScreenScene("Settings", "settings");
    ScreenReferenceFromScene reference(engine, "settings", index);
    Engine other;
    other.Scenes().AddToBuild("Main", {});
    int loaded = 0;
    // The load is asked for while the other engine is current, so a reference that went by the
    // current engine would look in the wrong build list.
    other.MakeCurrent();
    reference.Load(Count(loaded));
    for (int i = 0; i < 4; ++i) {
        Step();
        other.Step(1.0 / 64);
    }
    // Both engines have been stepped in turn. The other one is made current again so that the
    // checks and the unload also run with the wrong engine current.
    other.MakeCurrent();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(reference.IsLoaded());
    EXPECT_EQ(other.Scenes().SceneCount(), 0);
    reference.Unload();
    Step();
    other.MakeCurrent();
    EXPECT_FALSE(reference.IsLoaded());
}

TEST_F(ScreenReferenceTest, ASceneScreenIsPushedSixteenMillisecondsAfterItsSceneLoadedWithTheOriginalRequest) {
    const int index = AddScreenScene("Settings", "settings");
    ScreenReferenceFromScene reference(engine, "settings", index);
    EXPECT_FALSE(reference.IsLoaded());
    // The wait runs on real time: a paused game still gets its screen.
    engine.SetTimeScale(0);

    auto request = std::make_shared<Request>();
    RequestPtr received;
    int first = 0, second = 0;
    // Nothing is pushed yet: the first step completes the load, the second brings the wait to
    // 15.625 ms and the third to 31.25 ms, which is past 16.
    reference.Push(*screens, request, Count(first));
    // Asked again while the scene loads: it waits for the same load.
    reference.Replace(*screens, nullptr, Count(second));
    EXPECT_FALSE(screens->HasScreen("settings"));

    Step(); // the load completes
    ASSERT_TRUE(screens->HasScreen("settings"));
    EXPECT_TRUE(reference.IsLoaded());
    auto* screen = dynamic_cast<ScreenBehaviour*>(screens->GetScreen("settings").Get());
    // The screen exists only since the load, and the push is still to come, so this is the moment
    // to subscribe in time for the request.
    subscriptions += screen->Requested().Subscribe([&](RequestPtr r) { received = r; });
    EXPECT_EQ(screens->StackDepth(), 0u);
    Step(); // 15.625 ms later: not yet
    EXPECT_EQ(screens->StackDepth(), 0u);
    EXPECT_EQ(first, 0);

    Step();
    // The original request object arrives, and the replace with a null request that follows
    // doesn't overwrite what was received.
    EXPECT_EQ(received, request);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(screens->GetTopScreen(), "settings");
    EXPECT_EQ(screens->StackDepth(), 1u) << "pushed, then replaced by itself";
    EXPECT_EQ(engine.Scenes().SceneCount(), 1) << "loaded once";

    // Registered now: a push goes straight to the manager.
    screens->Pop({});
    // No step follows, since a registered screen needs neither a load nor a wait.
    reference.Push(*screens, {});
    EXPECT_EQ(screens->GetTopScreen(), "settings");
}

TEST_F(ScreenReferenceTest, SceneScreensUnloadAfterTheirHideOnlyWhenNoLongerStacked) {
    ScreenReferenceFromScene menu(engine, "menu", AddScreenScene("Menu", "menu"), true);
    ScreenReferenceFromScene album(engine, "album", 0, true);
    AddScreenScene("Album", "album");
    // The album is found by its scene name, which must be set before the first push starts the
    // load.
    album.m_sceneName = "Album";
    auto settle = [&] {
        // One step completes the load and two more get past the 16 ms wait.
        for (int i = 0; i < 3; ++i) Step();
    };

    menu.Push(*screens, {});
    settle();
    album.Push(*screens, {});
    settle();
    EXPECT_EQ(screens->GetTopScreen(), "album");
    EXPECT_TRUE(menu.IsLoaded()) << "hidden under the album but still stacked";
    EXPECT_TRUE(album.IsLoaded());

    // The pop hides the album, which is now off the stack and so starts to unload, and brings back
    // the menu without loading it again.
    screens->Pop({});
    EXPECT_TRUE(menu.IsLoaded()) << "the unload completes on a later frame";
    Step();
    EXPECT_FALSE(album.IsLoaded());
    EXPECT_FALSE(screens->HasScreen("album"));
    EXPECT_TRUE(menu.IsLoaded());
    EXPECT_EQ(screens->GetTopScreen(), "menu");

    menu.Pop(*screens);
    Step();
    EXPECT_FALSE(menu.IsLoaded());
    EXPECT_EQ(engine.Scenes().SceneCount(), 0);
    EXPECT_NO_THROW(menu.Unload()) << "nothing to unload";

    // Loaded again on the next push, with a fresh subscription to the new screen's hide.
    menu.Push(*screens, {});
    settle();
    EXPECT_EQ(screens->GetTopScreen(), "menu");
    menu.Pop(*screens);
    Step();
    EXPECT_FALSE(menu.IsLoaded());
}

TEST_F(ScreenReferenceTest, ANotLoadableReferenceShowsOnlyARegisteredScreen) {
    ScreenReferenceNotLoadable reference("level", true);
    // The screen isn't registered yet, so a push would have to load it, which this kind of
    // reference refuses. It throws before the stack is touched.
    EXPECT_THROW(reference.Push(*screens, {}), NotImplementedError);
    EXPECT_THROW(reference.Replace(*screens, nullptr, {}), NotImplementedError);
    EXPECT_EQ(screens->StackDepth(), 0u);
    EXPECT_THROW(reference.IsLoaded(), NotImplementedError);
    EXPECT_THROW(reference.Unload(), NotImplementedError);

    // Once something else has registered the screen, the reference can push and pop it like any
    // other.
    engine.Scenes().PersistentScene().CreateNode("level").AddComponent<ScreenBehaviour>("level");
    int callbacks = 0;
    reference.Push(*screens, nullptr, Count(callbacks));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(screens->GetTopScreen(), "level");
    reference.Pop(*screens);
    EXPECT_EQ(screens->StackDepth(), 0u);
}

TEST_F(ScreenReferenceTest, TheMaskFeedsItsThresholdToTheSharedMaterialAndRestoresItWhenDestroyed) {
    auto material = std::make_shared<gfx::Material>(nullptr);
    // A value unlike the starting threshold, so the check after the first step proves that the
    // mask has written to the material.
    material->SetFloat("_MaskValue", 0.25f);
    auto& node = engine.Scenes().PersistentScene().CreateNode("Mask");
    auto& image = node.AddComponent<ui::Image>();
    image.SetMaterial(ui::MaterialRef::Of(material));
    auto& mask = node.AddComponent<MaskController>();
    EXPECT_EQ(mask.StartingThreshold(), -0.01f);

    Step();
    EXPECT_EQ(material->GetFloat(MaskController::MaskThreshold()), -0.01f);
    // A changed threshold reaches the material with the next step, not at the assignment.
    mask.m_threshold = 0.5f;
    Step();
    EXPECT_EQ(material->GetFloat("_MaskValue"), 0.5f);

    // A material that is gone is fetched again from the graphic.
    auto replacement = std::make_shared<gfx::Material>(nullptr);
    image.SetMaterial(ui::MaterialRef::Of(replacement));
    // The image has already moved to the replacement, so this gives up the test's own hold on the
    // old material. The mask must not keep it alive, or it would go on feeding the old one.
    material.reset();
    Step();
    EXPECT_EQ(replacement->GetFloat("_MaskValue"), 0.5f);

    engine.DestroyImmediate(node);
    // What comes back is the mask's starting threshold, not a value the material held before the
    // mask wrote to it.
    EXPECT_EQ(replacement->GetFloat("_MaskValue"), -0.01f);
}

} // namespace
