/*
 * Checks the object model by its visible effects: when lifecycle calls arrive, when a Ref turns
 * empty, how nodes are found and moved, and how component lookups follow changes. Recorder
 * components write their calls to a shared log that is compared as a whole, and it is cleared
 * between steps so that a comparison covers one change. Destroy acts at the end of the frame and
 * DestroyImmediate at once, so after the first a frame has to be stepped before the object is
 * gone.
 */
#include "Fixtures.h"

#include "engine/core/ActiveComponents.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {
// Subscribes in Awake, so source has to be set before its node first becomes active. The
// subscription is a member and therefore ends with the component.
class Pinger : public Component {
public:
    Event<>* source = nullptr;
    int heard = 0;
    Subscription subscription;

protected:
    void Awake() override { subscription = source->Subscribe([this] { ++heard; }); }
};
} // namespace

// Awake and OnEnable arrive inside AddComponent, while Start waits for the next frame. An inactive
// node gets no frame calls, and enabling it again does not repeat Awake.
TEST(Lifecycle, CallsArriveInEngineOrder) {
    std::vector<std::string> log; // outlives the engine, which logs while it shuts down
    EngineFixture f;
    Node& node = f.scene->CreateNode("n");
    node.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    f.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    log.clear();
    node.SetActive(false);
    f.Frames(1);
    node.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
    log.clear();
    f.engine.Destroy(node);
    EXPECT_TRUE(log.empty()); // destruction waits for the end of the frame
    f.Frames(1);
    // A component marked for destruction still gets its updates in that last frame, then OnDisable
    // before OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

// A child under an inactive parent counts as inactive too, so even Awake waits for the parent.
TEST(Lifecycle, InactiveNodeWakesOnlyWhenActivatedAndDisabledComponentSkipsUpdates) {
    std::vector<std::string> log; // outlives the engine, which logs while it shuts down
    EngineFixture f;
    Node& parent = f.scene->CreateNode("parent");
    parent.SetActive(false);
    Node& child = parent.CreateChild("child");
    auto& rec = child.AddComponent<Recorder>(log, "c");
    f.Frames(1);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    // Disabled before its first frame, so Start is still owed and comes after the component is
    // enabled again.
    rec.SetEnabled(false);
    EXPECT_EQ(log.back(), "c.OnDisable");
    log.clear();
    f.Frames(2);
    EXPECT_TRUE(log.empty());
    rec.SetEnabled(true);
    f.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST(Ref, ReadsEmptyOnceTheObjectIsDestroyed) {
    EngineFixture f;
    Node& node = f.scene->CreateNode("n");
    auto& host = node.AddComponent<Host>();
    Ref<Host> ref(host);
    Ref<Node> nodeRef(node);
    EXPECT_EQ(ref.Get(), &host);
    f.engine.Destroy(node);
    EXPECT_TRUE(ref); // still alive until the frame ends
    f.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(nodeRef);
    EXPECT_EQ(f.scene->FindNode("n"), nullptr);
}

// The Ref is made from an interface that is not a Component, yet it still reads null after the
// object's end.
TEST(Ref, WorksThroughAnInterface) {
    struct IThing {
        virtual ~IThing() = default;
        virtual int Value() = 0;
    };
    struct Thing : Component, IThing {
        int Value() override { return 5; }
    };
    EngineFixture f;
    Node& node = f.scene->CreateNode("n");
    Ref<IThing> thing(&node.AddComponent<Thing>());
    EXPECT_EQ(thing->Value(), 5);
    f.engine.DestroyImmediate(node);
    EXPECT_EQ(thing.Get(), nullptr);
}

TEST(Lifecycle, DestroyedComponentsSubscriptionNeverRunsAgain) {
    EngineFixture f;
    Event<> source;
    Node& node2 = f.scene->CreateNode("n2");
    // Keeps Awake from running inside AddComponent, before source is set.
    node2.SetActive(false);
    auto& p2 = node2.AddComponent<Pinger>();
    p2.source = &source;
    node2.SetActive(true);
    source.Raise();
    EXPECT_EQ(p2.heard, 1);
    f.engine.Destroy(node2);
    f.Frames(1);
    // The component's subscription member took the handler off the event.
    EXPECT_EQ(source.Count(), 0u);
    source.Raise(); // must not touch the destroyed component
}

TEST(Node, FindsByPathAndReparentsKeepingActivation) {
    std::vector<std::string> log; // outlives the engine, which logs while it shuts down
    EngineFixture f;
    Node& a = f.scene->CreateNode("a");
    Node& b = a.CreateChild("b");
    Node& c = b.CreateChild("c");
    EXPECT_EQ(f.scene->FindNode("a/b/c"), &c);
    EXPECT_EQ(a.Find("b/c"), &c);
    EXPECT_EQ(a.Find("b/x"), nullptr);
    Node& off = f.scene->CreateNode("off");
    off.SetActive(false);
    c.AddComponent<Recorder>(log, "c");
    log.clear();
    // Moving an active node below an inactive one disables its components; they are not destroyed.
    c.SetParent(&off);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_EQ(f.scene->FindNode("off/c"), &c);
    // b is a child of a, so this move would close a cycle in the tree and is refused.
    EXPECT_THROW(a.SetParent(&b), std::logic_error);
}

// Scale is applied first, then rotation, then position: (1, 0) becomes (2, 0), then (0, 2), then
// (10, 2). Setting the world position runs backwards: (10, 4) less (10, 0) is (0, 4), turned back
// (4, 0), halved (2, 0).
TEST(Node, WorldTransformComposesParents) {
    EngineFixture f;
    Node& parent = f.scene->CreateNode("p");
    parent.transform.localPosition = {10, 0, 0};
    parent.transform.localRotation = 90;
    parent.transform.localScale = {2, 2, 1};
    Node& child = parent.CreateChild("c");
    child.transform.localPosition = {1, 0, 0};
    const Vec3 w = child.WorldPosition();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    child.SetWorldPosition({10, 4, 0});
    EXPECT_NEAR(child.transform.localPosition.x, 2, 1e-5);
    EXPECT_NEAR(child.transform.localPosition.y, 0, 1e-5);
}

namespace {
class Shape : public Component {};
class Circle : public Shape {};
class Square : public Shape {};
// An interface a component may also implement, found by a cross cast.
class IRound {
public:
    virtual ~IRound() = default;
};
class Disc : public Shape, public IRound {};
// Updates only; its LateUpdate is the do-nothing default.
class Ticker : public Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};
} // namespace

// Each lookup is repeated after a change, so an answer remembered from before the change would be
// caught.
TEST(Node, ComponentLookupsFollowAddsAndDestructions) {
    EngineFixture f;
    Node& node = f.scene->CreateNode("n");
    EXPECT_EQ(node.GetComponent<Shape>(), nullptr);
    auto& circle = node.AddComponent<Circle>();
    EXPECT_EQ(node.GetComponent<Shape>(), &circle) << "a base type finds the derived component";
    EXPECT_EQ(node.GetComponent<Square>(), nullptr);
    auto& square = node.AddComponent<Square>();
    EXPECT_EQ(node.GetComponent<Shape>(), &circle) << "the first one still";
    EXPECT_EQ(node.GetComponent<Square>(), &square);
    f.engine.Destroy(circle);
    EXPECT_EQ(node.GetComponent<Shape>(), &circle) << "destruction waits for the end of the frame";
    f.Frames(1);
    // With the circle gone, the next Shape in attach order is found.
    EXPECT_EQ(node.GetComponent<Shape>(), &square);
    EXPECT_EQ(node.GetComponent<Circle>(), nullptr);
    f.engine.DestroyImmediate(square);
    EXPECT_EQ(node.GetComponent<Shape>(), nullptr);
    EXPECT_EQ(node.GetComponent<Component>(), nullptr);
}

// Lists keep attach order within a node, and a node's own components come before those of its
// descendants.
TEST(Node, ListsOfComponentsFollowAddsDestructionsAndActivation) {
    EngineFixture f;
    Node& root = f.scene->CreateNode("root");
    Node& child = root.CreateChild("child");
    Node& grandchild = child.CreateChild("grandchild");
    auto& circle = root.AddComponent<Circle>();
    EXPECT_EQ(root.GetComponents<Shape>(), (std::vector<Shape*>{&circle}));
    EXPECT_TRUE(root.GetComponents<IRound>().empty());
    // Asked for before and after a change of the node's components: the answer follows the change.
    auto& disc = root.AddComponent<Disc>();
    auto& square = root.AddComponent<Square>();
    EXPECT_EQ(root.GetComponents<Shape>(), (std::vector<Shape*>{&circle, &disc, &square}));
    EXPECT_EQ(root.GetComponents<IRound>(), (std::vector<IRound*>{&disc}));
    EXPECT_EQ(root.GetComponent<IRound>(), &disc);
    auto& deep = grandchild.AddComponent<Disc>();
    EXPECT_EQ(root.GetComponentsInChildren<IRound>(), (std::vector<IRound*>{&disc, &deep}));
    // child has no components of its own, so the search goes on to the grandchild.
    EXPECT_EQ(child.GetComponentInChildren<Shape>(), &deep);
    // The upward search passes child, which has no Circle, and reaches root.
    EXPECT_EQ(grandchild.GetComponentInParent<Circle>(), &circle);
    // An inactive node hides its subtree unless inactive ones are asked for.
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<IRound>(), (std::vector<IRound*>{&disc}));
    EXPECT_EQ(child.GetComponentInChildren<Shape>(), nullptr);
    // Passing true includes inactive nodes, even when the search starts on one.
    EXPECT_EQ(child.GetComponentInChildren<Shape>(true), &deep);
    EXPECT_EQ(root.GetComponentsInChildren<IRound>(true), (std::vector<IRound*>{&disc, &deep}));
    EXPECT_EQ(f.scene->FindComponents<IRound>(false), (std::vector<IRound*>{&disc}));
    child.SetActive(true);
    EXPECT_EQ(f.scene->FindComponents<IRound>(false), (std::vector<IRound*>{&disc, &deep}));
    f.engine.DestroyImmediate(disc);
    EXPECT_EQ(root.GetComponents<Shape>(), (std::vector<Shape*>{&circle, &square}));
    EXPECT_EQ(root.GetComponent<IRound>(), nullptr);
    EXPECT_EQ(f.scene->FindComponent<IRound>(), &deep);
    f.engine.DestroyImmediate(circle);
    EXPECT_EQ(root.GetComponents<Shape>(), (std::vector<Shape*>{&square}));
    EXPECT_EQ(root.GetComponent<Shape>(), &square);
}

// A list kept between questions follows every change that makes a component
// appear in the scenes' trees or leave them.
TEST(ActiveComponents, FollowAddsDestructionsActivationAndMoves) {
    EngineFixture f;
    // The same object is asked throughout, so each answer has to reflect the changes made since
    // the one before.
    ActiveComponents<Shape> shapes;
    EXPECT_TRUE(shapes.In(f.engine).empty());
    Node& a = f.scene->CreateNode("a");
    Node& b = f.scene->CreateNode("b");
    auto& circle = a.AddComponent<Circle>();
    auto& square = b.CreateChild("child").AddComponent<Square>();
    EXPECT_EQ(shapes.In(f.engine), (std::vector<Shape*>{&circle, &square}));
    EXPECT_EQ(shapes.In(f.engine), (std::vector<Shape*>{&circle, &square})) << "asked again with nothing changed";
    b.SetActive(false);
    EXPECT_EQ(shapes.In(f.engine), (std::vector<Shape*>{&circle}));
    b.SetActive(true);
    // Moves a behind b among the root nodes, so b's square now comes before a's circle.
    a.SetSiblingIndex(1);
    EXPECT_EQ(shapes.In(f.engine), (std::vector<Shape*>{&square, &circle}));
    // The square's node is now a child of a, and a's own circle is listed before it.
    square.GetNode().SetParent(&a);
    EXPECT_EQ(shapes.In(f.engine), (std::vector<Shape*>{&circle, &square}));
    auto& disc = b.AddComponent<Disc>();
    // b still stands before a, so its new disc comes first although it was attached last.
    EXPECT_EQ(shapes.In(f.engine), (std::vector<Shape*>{&disc, &circle, &square}));
    f.engine.Destroy(circle);
    f.Frames(1);
    EXPECT_EQ(shapes.In(f.engine), (std::vector<Shape*>{&disc, &square}));
    // Takes the square along, because its node is a child of a.
    f.engine.DestroyImmediate(a);
    EXPECT_EQ(shapes.In(f.engine), (std::vector<Shape*>{&disc}));
}

// Host overrides no frame calls, so it is the component without frame work, placed ahead of the
// two that have some.
TEST(Lifecycle, ComponentsWithoutFrameWorkLeaveTheUpdateListAndOthersKeepTheirTurn) {
    std::vector<std::string> log;
    EngineFixture f;
    Node& node = f.scene->CreateNode("n");
    node.AddComponent<Host>();
    auto& ticker = node.AddComponent<Ticker>();
    node.AddComponent<Recorder>(log, "r");
    f.Frames(3);
    EXPECT_EQ(ticker.ticks, 3);
    ticker.SetEnabled(false);
    f.Frames(2);
    ticker.SetEnabled(true);
    f.Frames(1);
    // Three frames, two skipped while disabled, then one more make 4.
    EXPECT_EQ(ticker.ticks, 4);
    // A component added later runs after the earlier ones, in attach order.
    log.clear();
    node.AddComponent<Recorder>(log, "s");
    f.Frames(1);
    // Start of the new component comes before the frame's first Update, even that of a component
    // attached earlier.
    EXPECT_EQ(log, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "r.Update", "s.Update", "r.LateUpdate", "s.LateUpdate"}));
}

namespace {
// In its Update, switches another component on or off (or a node active or inactive).
class Switcher : public Component {
public:
    // Held by reference, so the log has to outlive the component.
    std::vector<std::string>& log;
    // Left empty, the component just logs its turn.
    std::function<void()> action;
    explicit Switcher(std::vector<std::string>& l) : log(l) {}

protected:
    void Update() override {
        // Logged before the action runs, so the changes it makes appear after "switch".
        log.push_back("switch");
        if (action) action();
    }
};
} // namespace

TEST(Lifecycle, UpdatesKeepAttachOrderWhateverOrderComponentsStartOrComeBackIn) {
    std::vector<std::string> log; // outlives the engine, which logs while it shuts down
    EngineFixture f;
    Node& late = f.scene->CreateNode("late");
    late.SetActive(false);
    // Its node is inactive, so it wakes after the others have already had a frame, and yet its
    // updates come first.
    auto& first = late.AddComponent<Recorder>(log, "first"); // attached first, started last
    Node& node = f.scene->CreateNode("n");
    auto& switcher = node.AddComponent<Switcher>(log);
    auto& second = node.AddComponent<Recorder>(log, "second");
    auto& third = node.AddComponent<Recorder>(log, "third");
    f.Frames(1);
    late.SetActive(true);
    f.Frames(1);
    log.clear();
    f.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first.Update", "switch", "second.Update", "third.Update", "first.LateUpdate",
                                             "second.LateUpdate", "third.LateUpdate"}));
    // A component switched off by an earlier one's update misses its turn; one
    // switched on again has its turn in the same frame when its place comes later.
    third.SetEnabled(false);
    log.clear();
    // Both targets come after the switcher in the order, so both changes take effect within this
    // frame.
    switcher.action = [&] {
        second.SetEnabled(false);
        third.SetEnabled(true);
    };
    f.Frames(1);
    // second misses LateUpdate as well as Update, while third gets both in the frame it is
    // enabled.
    EXPECT_EQ(log, (std::vector<std::string>{"first.Update", "switch", "second.OnDisable", "third.OnEnable", "third.Update",
                                             "first.LateUpdate", "third.LateUpdate"}));
    // One switched on again before its place has passed waits for the next frame's turn.
    log.clear();
    // first has already had its turn when the switcher runs, and second has not, so the two show
    // what coming back means on either side of the current place.
    switcher.action = [&] {
        first.SetEnabled(false);
        first.SetEnabled(true);
        second.SetEnabled(true);
    };
    f.Frames(1);
    // first is not updated twice but still gets its LateUpdate, and second is updated in this same
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"first.Update", "switch", "first.OnDisable", "first.OnEnable", "second.OnEnable",
                                             "second.Update", "third.Update", "first.LateUpdate", "second.LateUpdate",
                                             "third.LateUpdate"}));
    // A node that goes inactive and comes back keeps its components' places.
    switcher.action = nullptr;
    // This node carries the switcher, second and third; their OnDisable and OnEnable entries are
    // cleared below, so just the next frame is compared.
    node.SetActive(false);
    node.SetActive(true);
    log.clear();
    f.Frames(1);
    // No component is missing or listed twice, and first still comes before the three that went
    // away and came back.
    EXPECT_EQ(log, (std::vector<std::string>{"first.Update", "switch", "second.Update", "third.Update", "first.LateUpdate",
                                             "second.LateUpdate", "third.LateUpdate"}));
}
