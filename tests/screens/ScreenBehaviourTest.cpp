/*
 * Tests screens through the screen manager: instant ones, ones that fade a single UI group, ones
 * that fade several, and references that load a screen before pushing it. A screen registers under
 * its ID when its component is added; pushes and pops then take it through its events, and for
 * fading screens the engine steps move the alpha. Real clicks on overlapping buttons show which
 * layer takes touches in each phase. The last tests use a reference that creates its screen on the
 * spot and counts its loads and unloads.
 */
#include "screens/MultiCanvasScreenBehaviour.h"
#include "screens/ScreenBehaviour.h"
#include "screens/ScreenLauncher.h"
#include "screens/ScreenManager.h"
#include "screens/UIScreenBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

#include "support/TestScreens.h"

#include <gtest/gtest.h>

using namespace screens;
using namespace engine;
using namespace engine::ui;

namespace {

class ScreenBehaviourTest : public ::testing::Test {
protected:

    // The order matters: the screens helper and the canvas are both built from the engine, and the
    // canvas is created while the fixture's members are being initialised.
    Engine engine;
    TestScreens screens{engine};
    Node& canvasNode = MakeCanvas();

    Node& MakeCanvas() {
        auto& node = engine.Scenes().PersistentScene().CreateNode("Canvas");
        node.AddComponent<Canvas>();
        node.AddComponent<RectTransform>();
        return node;
    }
    // A picture over part of the canvas, lower-left corner at (x, y) in pixels.
    Node& Panel(Node& parent, const std::string& name, float x, float y, float w, float h) {
        auto& node = parent.CreateChild(name);
        auto& rect = node.AddComponent<RectTransform>();
        auto* parentRect = parent.GetComponent<RectTransform>();
        // Positions are given in canvas pixels but set relative to the parent, so the parent's
        // lower-left corner is taken off. With a corner at (200, 300), x = 500 becomes 300. The
        // parent must carry a RectTransform.
        const Vec2 origin = parentRect->LocalToWorld(parentRect->GetRect().Min());
        // With anchors and pivot in the lower-left corner, the size delta is the plain size and
        // the anchored position is the offset from the parent's corner.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({w, h});
        rect.SetAnchoredPosition({x - origin.x, y - origin.y});
        node.AddComponent<Image>();
        return node;
    }
    // The button is 100 by 100, so one at (500, 500) has its middle at (550, 550). The counter is
    // held by reference and must still exist when a click arrives.
    Button& ButtonAt(Node& parent, const std::string& name, float x, float y, int& clicks) {
        auto& button = Panel(parent, name, x, y, 100, 100).AddComponent<Button>();
        subscriptions += button.Clicked.Subscribe([&clicks] { ++clicks; });
        return button;
    }
    SubscriptionBag subscriptions;
};

TEST_F(ScreenBehaviourTest, AnInstantScreenIsActiveExactlyWhileShown) {
    auto& node = engine.Scenes().PersistentScene().CreateNode("Level");
    auto& screen = node.AddComponent<ScreenBehaviour>("level");
    std::vector<std::string> log;
    subscriptions += screen.PreShow().Subscribe([&] { log.push_back("pre show"); });
    subscriptions += screen.Requested().Subscribe([&](RequestPtr) { log.push_back("requested"); });
    subscriptions += screen.PostShow().Subscribe([&] { log.push_back("post show"); });
    subscriptions += screen.PreHide().Subscribe([&] { log.push_back("pre hide"); });
    subscriptions += screen.PostHide().Subscribe([&] { log.push_back("post hide"); });
    EXPECT_EQ(screens->GetScreen("level").Get(), &screen);
    // An inactive node keeps its screen registered, which is why the push below can find it.
    node.SetActive(false);

    // No engine step follows: an instant screen goes through its whole show, with the callback
    // last, inside Push, and through its whole hide inside Pop.
    screens->Push("level", std::make_shared<Request>(), [&] { log.push_back("callback"); });
    EXPECT_TRUE(screen.IsShown());
    screens->Pop([&] { log.push_back("popped"); });
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"pre show", "requested", "post show", "callback", "pre hide", "post hide", "popped"}));

    // A second screen under the same ID is refused; the first stays registered, also after the second goes.
    auto& other = engine.Scenes().PersistentScene().CreateNode("Copy");
    EXPECT_THROW(other.AddComponent<ScreenBehaviour>("level"), DuplicateKeyError);
    engine.DestroyImmediate(other);
    EXPECT_EQ(screens->GetScreen("level").Get(), &screen);
    // The registration goes with the screen's own node, so the ID is free again from here on.
    engine.DestroyImmediate(node);
    EXPECT_FALSE(screens->HasScreen("level"));
}

TEST_F(ScreenBehaviourTest, PopByIdPopsUntilTheNamedScreenIsHidden) {
    auto make = [&](const char* id, TransitionType push, TransitionType pop) -> ScreenBehaviour& {
        auto& node = engine.Scenes().PersistentScene().CreateNode(id);
        auto& s = node.AddComponent<ScreenBehaviour>(id, push, pop);
        // The screens start inactive but registered, as they would wait in a scene for their first
        // push.
        node.SetActive(false);
        return s;
    };
    auto& main = make("main", TransitionType::Simultaneous, TransitionType::Simultaneous);
    make("menu", TransitionType::OnlyShow, TransitionType::OnlyHide);
    make("dialog", TransitionType::OnlyShow, TransitionType::OnlyHide);
    screens->Push("main", {});
    screens->Push("menu", {});
    screens->Push("dialog", {});

    int done = 0;
    // The stack is main, menu, dialog. The dialog goes first, then the menu, and the callback
    // comes once at the end, not once per popped screen.
    screens->Pop("menu", [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(screens->GetTopScreen(), "main");
    EXPECT_TRUE(main.IsShown());

    // Not shown: the callback runs at once and nothing is popped.
    screens->Pop("menu", [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(screens->StackDepth(), 1u);
    // An unknown ID throws, whereas a known screen that isn't shown just gets its callback.
    EXPECT_THROW(screens->Pop("nowhere", {}), KeyNotFoundError);
}

TEST_F(ScreenBehaviourTest, AFadingScreenPassesThroughItsPhasesAsSeenByTouches) {
    int below = 0, ok = 0;
    ButtonAt(canvasNode, "below", 500, 500, below);
    // The popup covers the whole canvas, and its button lies exactly over the one below. A tap on
    // the same spot thus tells by its counter which layer took it.
    auto& popupNode = Panel(canvasNode, "popup", 0, 0, 1080, 1920);
    auto& popup = popupNode.AddComponent<UIScreenBehaviour>("popup", TransitionType::OnlyShow, TransitionType::OnlyHide);
    // Half a second each way, so one step of 0.25 stops a fade in the middle and a second one ends
    // it.
    popup.m_showDuration = 0.5f;
    popup.m_hideDuration = 0.5f;
    ButtonAt(popupNode, "ok", 500, 500, ok);
    auto& group = *popup.CanvasGroup();
    const Vec2 spot{550, 550};

    // Registered but invisible: touches go through to what lies below.
    EXPECT_TRUE(screens->HasScreen("popup"));
    EXPECT_FALSE(popup.IsShown());
    int notShown = 0;
    screens->Pop("popup", [&] { ++notShown; });
    EXPECT_EQ(notShown, 1);
    EXPECT_EQ(group.Alpha(), 0);
    Input::Click(spot);
    // Steps of length 0 deliver a click without moving the fade, so a tap can be tried in the
    // middle of a phase.
    engine.Step(0);
    EXPECT_EQ(below, 1);

    int shown = 0, hidden = 0;
    screens->Push("popup", [&] { ++shown; });
    engine.Step(0.25);
    EXPECT_EQ(group.Alpha(), 0.75f);  // the default ease halfway
    Input::Click(spot);
    engine.Step(0);
    EXPECT_EQ(below, 1) << "nothing under a showing screen can be clicked";
    EXPECT_EQ(ok, 0) << "and the showing screen itself is not interactable yet";

    engine.Step(0.25);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.Interactable());
    Input::Click(spot);
    engine.Step(0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(below, 1);

    screens->Pop([&] { ++hidden; });
    engine.Step(0.25);
    // The ease has covered 0.75 of the way from 1 to 0, which leaves 0.25.
    EXPECT_EQ(group.Alpha(), 0.25f);
    EXPECT_TRUE(popup.IsShown()) << "a fading screen stays shown until its hide has ended";
    Input::Click(spot);
    engine.Step(0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(below, 1);

    engine.Step(0.25);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_FALSE(popupNode.ActiveSelf());
    Input::Click(spot);
    engine.Step(0);
    // Hidden again, the popup lets the tap through, and the lower button gets its second click of
    // the test.
    EXPECT_EQ(below, 2);
}

TEST_F(ScreenBehaviourTest, AMultiCanvasScreenFadesAllItsGroupsAsOne) {
    auto& screenNode = engine.Scenes().PersistentScene().CreateNode("Album");
    auto& top = canvasNode.CreateChild("top").AddComponent<UIGroup>();
    auto& bottom = canvasNode.CreateChild("bottom").AddComponent<UIGroup>();
    // The groups hang under the canvas while the screen sits on a node of its own. Adding the
    // component already makes them transparent and lets touches through.
    auto& screen = screenNode.AddComponent<MultiCanvasScreenBehaviour>(
        "album", std::vector<Ref<UIGroup>>{Ref<UIGroup>(&top), Ref<UIGroup>(&bottom)});
    screen.m_showDuration = 0.5f;
    EXPECT_EQ(bottom.Alpha(), 0);
    EXPECT_FALSE(bottom.BlocksTouches());

    int preShow = 0, requested = 0, callbacks = 0;
    subscriptions += screen.PreShow().Subscribe([&] { ++preShow; });
    subscriptions += screen.Requested().Subscribe([&](RequestPtr) { ++requested; });
    screens->Push("album", std::make_shared<Request>(), [&] { ++callbacks; });
    // Blocking begins with the push, but the groups become interactable only when the fade has
    // ended. Until then a tap reaches neither the screen nor what lies below.
    EXPECT_TRUE(top.BlocksTouches());
    EXPECT_FALSE(bottom.Interactable());
    engine.Step(0.25);
    EXPECT_EQ(top.Alpha(), 0.75f);
    EXPECT_EQ(bottom.Alpha(), 0.75f);
    engine.Step(0.25);
    // Two groups fade, yet the events and the callback come once per screen.
    EXPECT_EQ(preShow, 1);
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(top.Interactable());
    EXPECT_TRUE(bottom.Interactable());

    // An empty callback is allowed. The hide duration isn't set in this test: the hide still runs
    // after 0.25 s and is over by 0.5 s.
    screens->Pop({});
    engine.Step(0.25);
    EXPECT_TRUE(bottom.BlocksTouches());
    EXPECT_FALSE(bottom.Interactable());
    engine.Step(0.25);
    EXPECT_EQ(top.Alpha(), 0);
    EXPECT_FALSE(screenNode.ActiveSelf());

    auto& empty = engine.Scenes().PersistentScene().CreateNode("Empty");
    // Without a group there is nothing to fade, so an empty list is refused when the component is
    // added.
    EXPECT_THROW(empty.AddComponent<MultiCanvasScreenBehaviour>("empty", std::vector<Ref<UIGroup>>{}), InvalidOperationError);
}

// Loads its screen by creating it, as a resource template would.
class CreatingReference : public ScreenReference {
public:
    CreatingReference(Engine& engine, std::string id) : ScreenReference(std::move(id), false), engine_(engine) {}
    // Follows the life of the node instead of a flag, so the answer turns false by itself once the
    // node has been destroyed.
    bool IsLoaded() override { return node_.IsAlive(); }
    // The screen component is added, and so registered, before the callback runs. The push that
    // waits for the callback then finds its screen, all within the same call.
    void Load(Callback callback) override {
        auto& node = engine_.Scenes().PersistentScene().CreateNode(m_screenID);
        node.AddComponent<ScreenBehaviour>(m_screenID);
        node_ = Ref<Node>(&node);
        ++loads;
        callback();
    }
    void Unload() override {
        ++unloads;
        // Destroyed at the end of the frame, never inside the screen's own hide.
        if (auto* node = node_.Get()) engine_.Destroy(*node);
    }
    int loads = 0;
    int unloads = 0;

private:
    Engine& engine_;
    Ref<Node> node_;
};

TEST_F(ScreenBehaviourTest, TheLauncherPushesItsStartScreenLoadingItFirst) {
    auto reference = std::make_shared<CreatingReference>(engine, "start");
    auto& launcher = engine.Scenes().PersistentScene().CreateNode("Launcher").AddComponent<ScreenLauncher>(reference);
    launcher.Launch();
    EXPECT_EQ(screens->GetTopScreen(), "start");
    EXPECT_EQ(reference->loads, 1);
    // The pop hides the start screen but leaves its node alive and registered, so the second
    // launch only has to push it.
    screens->Pop({});
    launcher.Launch();
    EXPECT_EQ(reference->loads, 1) << "a registered screen is not loaded again";
    EXPECT_EQ(screens->GetTopScreen(), "start");
}

TEST_F(ScreenBehaviourTest, AReferenceUnloadsItsScreenOnlyOnceItIsHiddenAndNoLongerStacked) {
    CreatingReference first(engine, "first");
    CreatingReference second(engine, "second");
    first.m_unloadOnHide = true;
    second.m_unloadOnHide = true;
    // Pushing the second screen hides the first one. A hide alone must not unload it, because it
    // has to come back when the second is popped.
    first.Push(*screens);
    second.Push(*screens);
    EXPECT_EQ(first.unloads, 0) << "hidden under another screen but still stacked";
    EXPECT_TRUE(first.IsAvailable(*screens));
    screens->Pop({});
    EXPECT_EQ(second.unloads, 1);
    // The unload has asked for the node to be destroyed, but that happens at the end of a frame.
    // Even a step of length 0 provides one.
    engine.Step(0);
    EXPECT_FALSE(second.IsAvailable(*screens));
    first.Pop(*screens);
    EXPECT_EQ(first.unloads, 1);
    EXPECT_EQ(screens->GetTopScreen(), "");
}

} // namespace
