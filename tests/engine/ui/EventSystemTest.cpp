/*
 * Feeds pointer, key and wheel input to the UI and checks who receives it. The Input calls only
 * queue; Frame() delivers what was queued, so a test sends its input, runs a frame and then reads
 * the results. Raycast, RaycastEach and RaycastAll are asked directly and answer from the current
 * state of the tree with no frame between. Recorders on several nodes write into the fixture's one
 * log, which makes the order of events across objects part of what is compared.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ITouchFilter.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIGroup.h"

#include <algorithm>
#include <functional>

using namespace engine;
using namespace engine::ui;

namespace {

// Records every pointer event it receives as "name:kind:pointer".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // The log is held by reference, so recorders on different nodes share one list and their
    // entries interleave in delivery order.
    Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void OnPointerDown(const PointerEventData& d) override { Add("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Add("up", d); }
    void OnPointerClick(const PointerEventData& d) override { Add("click", d); }
    void OnBeginDrag(const PointerEventData& d) override {
        Add("begin", d);
        // Kept from the begin event alone, so a test can tell the place of the press from the
        // place where the drag was noticed.
        pressPosition = d.pressPosition;
    }
    void OnDrag(const PointerEventData& d) override { Add("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Add("end", d); }
    Vec2 pressPosition{};

private:
    void Add(const char* kind, const PointerEventData& d) { log_.push_back(name_ + ":" + kind + ":" + std::to_string(d.pointerId)); }
    std::string name_;
    std::vector<std::string>& log_;
};

// Lets touches through only on the left half of its rectangle.
class LeftHalfOnly : public Component, public ITouchFilter {
public:
    bool IsTouchValid(Vec2 p) const override {
        // The point is turned into local space first, so the split follows the rectangle wherever
        // it is placed. For a box from x = 0 to 500 the middle is 250: 120 passes and 400 is
        // refused. The node must have a RectTransform, as the pointer is used without a check.
        auto* rect = GetNode().GetComponent<RectTransform>();
        return rect->ScreenToLocal(p).x < rect->GetRect().Center().x;
    }
};

class EventSystemTest : public UiFixture {
protected:
    std::vector<std::string> log;
    // Empties the log as it hands it over, so each check sees only the events since the last one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, ClickReachesTheTopmostElementInDrawOrder) {
    auto& back = Box("back", 0, 0, 500, 500);
    back.GetNode().AddComponent<Recorder>("back", log);
    auto& front = Box("front", 100, 100, 100, 100);
    front.GetNode().AddComponent<Recorder>("front", log);

    // Both boxes cover the first point, and the front one, added later, is drawn on top. The
    // second point lies outside the front box, which ends at 200, so it falls to the back.
    Input::Click({150, 150});
    Input::Click({300, 300});
    EXPECT_TRUE(log.empty()) << "input waits for the frame";
    Frame();
    EXPECT_EQ(Take(), (Log{"front:down:0", "front:up:0", "front:click:0", "back:down:0", "back:up:0", "back:click:0"}));

    // A later canvas with a higher sort order lies on top of the first one.
    auto& overlayNode = engine.Scenes().PersistentScene().CreateNode("Overlay");
    overlayNode.AddComponent<Canvas>().SetSortOrder(5);
    overlayNode.AddComponent<RectTransform>();
    auto& cover = Box(overlayNode, "cover", 0, 0, 200, 200);
    // No frame runs before this query; the new canvas must already count.
    EXPECT_EQ(EventSystem::Current().Raycast({150, 150}), &cover);
    // 10 beats the overlay's 5, so the whole first canvas rises above it and the front box is hit
    // again.
    canvas.SetSortOrder(10);
    EXPECT_EQ(EventSystem::Current().Raycast({150, 150}), &front);
}

TEST_F(EventSystemTest, GroupsDisabledObjectsAndFiltersDecideWhatCanBeHit) {
    auto& back = Box("back", 0, 0, 500, 500);
    back.GetNode().AddComponent<Recorder>("back", log);
    auto& front = Box("front", 100, 100, 100, 100);
    front.GetNode().AddComponent<Recorder>("front", log);
    auto& group = front.GetNode().AddComponent<UIGroup>();
    auto& events = EventSystem::Current();

    struct Case {
        const char* what;
        std::function<void()> set;
        Graphic* expected;
    };
    // The cases build on each other: each set() starts from the state the one before left, so they
    // can't be reordered or run alone. The two that begin by switching something back on undo the
    // case before them. The group's alpha stays 0 from the third case on, so "active again" also
    // finds a transparent front.
    const std::vector<Case> cases = {
        {"visible", [&] {}, &front},
        {"group not blocking", [&] { group.SetBlocksTouches(false); }, &back},
        {"group blocking but transparent", [&] { group.SetBlocksTouches(true); group.SetAlpha(0); }, &front},
        {"not a touch target", [&] { front.SetRaycastTarget(false); }, &back},
        {"graphic disabled", [&] { front.SetRaycastTarget(true); front.SetEnabled(false); }, &back},
        {"node inactive", [&] { front.SetEnabled(true); front.GetNode().SetActive(false); }, &back},
        {"active again", [&] { front.GetNode().SetActive(true); }, &front},
    };
    for (auto& c : cases) {
        c.set();
        EXPECT_EQ(events.Raycast({150, 150}), c.expected) << c.what;
    }

    // A touch filter on the parent limits the hits below it.
    back.GetNode().AddComponent<LeftHalfOnly>();
    EXPECT_EQ(events.Raycast({120, 150}), &front);
    // This point is outside the front box and in the right half of the back one; the filter
    // refuses it and nothing else lies there.
    EXPECT_EQ(events.Raycast({400, 150}), nullptr);
    // The list runs from the topmost graphic down.
    EXPECT_EQ(events.RaycastAll({120, 150}), (std::vector<Graphic*>{&front, &back}));
}

// Hit-testing several points together answers what one raycast per point
// would, whatever covers, filters or groups each point meets.
TEST_F(EventSystemTest, SeveralPointsHitWhatEachRaycastWouldHit) {
    auto& back = Box("back", 0, 0, 500, 500);
    auto& front = Box("front", 100, 100, 100, 100);
    auto& side = Box("side", 300, 300, 100, 100);
    // The side box lies wholly in the right half of the back one. At (350, 350) its group lets the
    // touch through and the filter then refuses the back box, so the answer is null.
    side.GetNode().AddComponent<UIGroup>().SetBlocksTouches(false);
    auto& turned = Box("turned", 600, 600, 200, 50);
    turned.GetNode().transform.localRotation = 45;
    back.GetNode().AddComponent<LeftHalfOnly>();
    auto& events = EventSystem::Current();
    std::vector<Vec2> points;
    // 39 steps each way give 1521 points, some of them outside every box. Multiples of 25 are
    // exact in a float, so the loops do reach 900.
    for (float x = -50; x <= 900; x += 25) {
        for (float y = -50; y <= 900; y += 25) points.push_back({x, y});
    }
    const auto hits = events.RaycastEach(points);
    ASSERT_EQ(hits.size(), points.size());
    std::vector<Graphic*> each;
    // Answers are compared by position: hits[i] belongs to points[i].
    for (auto p : points) each.push_back(events.Raycast(p));
    EXPECT_EQ(hits, each);
    // The table meets every kind of answer.
    for (Graphic* g : {static_cast<Graphic*>(&front), static_cast<Graphic*>(&back), static_cast<Graphic*>(&turned), static_cast<Graphic*>(nullptr)}) {
        // Without this the comparison above could pass on a table that holds nothing but nulls.
        EXPECT_NE(std::find(hits.begin(), hits.end(), g), hits.end());
    }
    EXPECT_EQ(std::find(hits.begin(), hits.end(), &side), hits.end()) << "its group lets touches through";
    EXPECT_TRUE(events.RaycastEach({}).empty());
}

TEST_F(EventSystemTest, ButtonsAndTogglesReactOnlyWhileInteractable) {
    auto& image = Box("button", 0, 0, 100, 100);
    auto& button = image.GetNode().AddComponent<Button>();
    // The group sits on the canvas node, above both controls, so one switch governs the button and
    // the toggle.
    auto& parentGroup = canvasNode.AddComponent<UIGroup>();
    int clicks = 0;
    auto sub = button.Clicked.Subscribe([&] { ++clicks; });
    auto& toggleImage = Box("toggle", 200, 0, 100, 100);
    auto& toggle = toggleImage.GetNode().AddComponent<Toggle>();
    std::vector<bool> changes;
    auto tsub = toggle.ValueChanged.Subscribe([&](bool on) { changes.push_back(on); });

    Input::Click({50, 50});
    Input::Click({250, 50});
    Frame();
    EXPECT_EQ(clicks, 1);
    // The first change reported is true, so the toggle started switched off.
    EXPECT_EQ(changes, (std::vector<bool>{true}));

    button.SetInteractable(false);
    Input::Click({50, 50});
    Frame();
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(true);
    parentGroup.SetInteractable(false);
    Input::Click({50, 50});
    Input::Click({250, 50});
    Frame();
    EXPECT_EQ(clicks, 1);
    // Still on from the first click; had the blocked click got through, it would have turned off.
    EXPECT_EQ(toggle.IsOn(), true);

    parentGroup.SetInteractable(true);
    // Press on the button, release outside: no click.
    Input::Press({50, 50});
    // x = 150 lies in the gap between the button, which ends at 100, and the toggle, which starts
    // at 200.
    Input::Release({150, 50});
    Frame();
    EXPECT_EQ(clicks, 1);
    Input::Click({250, 50});
    Frame();
    // Exactly two entries: the click made while the group was off left no trace here either.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(EventSystemTest, DragsStartPastTheThresholdAndKeepTheirPointer) {
    auto& pad = Box("pad", 0, 0, 1000, 1000);
    auto& recorder = pad.GetNode().AddComponent<Recorder>("pad", log);

    // Two fingers: the first moves 5 px (no drag), the second 30 px (a drag).
    Input::Press({100, 100}, 1);
    // The second argument is the pointer id, which comes back as the last part of each log entry.
    Input::Press({500, 500}, 2);
    Frame();
    Input::Move({105, 100}, 1);
    Input::Move({530, 500}, 2);
    Frame();
    Input::Move({540, 500}, 2);
    Input::Release({540, 500}, 2);
    Input::Release({105, 100}, 1);
    Frame();
    // Pointer 2 logs begin and drag for its first move, then drag, up, click and end in the last
    // frame. Its click still arrives because the pad handles both the drag and the click itself;
    // the next test has a parent take the drag instead. Pointer 1 never passes the threshold and
    // gets a plain click.
    EXPECT_EQ(Take(), (Log{"pad:down:1", "pad:down:2", "pad:begin:2", "pad:drag:2", "pad:drag:2", "pad:up:2", "pad:click:2",
                           "pad:end:2", "pad:up:1", "pad:click:1"}));
    // The pointer was already at 530 when the drag began, yet the event still carries the place of
    // the press.
    EXPECT_EQ(recorder.pressPosition, Vec2(500, 500));
}

TEST_F(EventSystemTest, ADragTakenByAParentCancelsTheChildsClick) {
    auto& list = Box("list", 0, 0, 1000, 1000);
    // Handles drags only, so presses and clicks on the item are left to its button.
    struct DragOnly : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
        int drags = 0;
        void OnBeginDrag(const PointerEventData&) override {}
        void OnDrag(const PointerEventData&) override { ++drags; }
        void OnEndDrag(const PointerEventData&) override {}
    };
    auto& dragger = list.GetNode().AddComponent<DragOnly>();
    auto& item = Box(list.GetNode(), "item", 100, 100, 200, 200);
    auto& button = item.GetNode().AddComponent<Button>();
    int clicks = 0;
    auto sub = button.Clicked.Subscribe([&] { ++clicks; });

    // The item spans 100 to 300 both ways, so the release at (150, 250) is still over the button.
    // The click is lost to the drag, not to a release outside.
    Input::Drag({150, 150}, {150, 250});
    Frame();
    EXPECT_EQ(clicks, 0);
    // All four calls come within one frame: the moves are not merged into a single drag event.
    EXPECT_EQ(dragger.drags, 4);
    EXPECT_FALSE(button.IsPressed());

    // The cancelled click belonged to that one press; a fresh click works as before.
    Input::Click({150, 150});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, KeysAndTheWheelLastForTheFrameTheyArriveIn) {
    // PressKey goes down and up again within the frame, while KeyDown leaves its key held. That is
    // why, after the frame, GetKey is false for the digit and true for Escape.
    Input::PressKey(Key::Digit2);
    Input::KeyDown(Key::Escape);
    Input::Wheel({0, 3});
    EXPECT_FALSE(Input::GetKeyDown(Key::Digit2));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Digit2));
    EXPECT_FALSE(Input::GetKey(Key::Digit2));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_EQ(Input::WheelDelta(), Vec2(0, 3));
    EXPECT_EQ(DigitKey(2), Key::Digit2);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Digit2));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    // No key-up was sent for Escape, so it stays held although its down edge lasted one frame.
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_EQ(Input::WheelDelta(), Vec2(0, 0));
}

TEST_F(EventSystemTest, ADestroyedPressTargetIsSkippedSafely) {
    auto& back = Box("back", 0, 0, 500, 500);
    back.GetNode().AddComponent<Recorder>("back", log);
    auto& front = Box("front", 100, 100, 100, 100);
    front.GetNode().AddComponent<Recorder>("front", log);
    Input::Press({150, 150});
    Frame();
    // From here the front node and its recorder are gone and must not be touched. The log entry
    // survives because the log belongs to the fixture.
    engine.DestroyImmediate(front.GetNode());
    Input::Release({150, 150});
    Frame();
    // The release happens over the back box, but that box was never pressed, so it gets neither an
    // up nor a click.
    EXPECT_EQ(Take(), (Log{"front:down:0"}));
}

} // namespace

namespace {

// The hit-test list is kept between queries; every change of the UI within one
// frame shows in the next query of that same frame.
TEST_F(EventSystemTest, HitsFollowEveryChangeOfTheUiWithinAFrame) {
    auto& events = EventSystem::Current();
    auto& back = Box("back", 0, 0, 500, 500);
    auto& front = Box("front", 100, 100, 100, 100);
    const Vec2 p{150, 150};
    // The only frame before the last lines; every query between has to notice the change made just
    // above it.
    Frame();
    EXPECT_EQ(events.Raycast(p), &front);
    EXPECT_EQ(events.RaycastAll(p), (std::vector<Graphic*>{&front, &back}));

    front.GetNode().SetActive(false);
    EXPECT_EQ(events.Raycast(p), &back) << "a node switched off";
    front.GetNode().SetActive(true);
    EXPECT_EQ(events.Raycast(p), &front) << "and on again";

    front.GetNode().SetSiblingIndex(0);
    EXPECT_EQ(events.Raycast(p), &back) << "moved below its sibling";
    // Puts the front box back on top for the steps that follow.
    front.GetNode().SetSiblingIndex(1);

    auto& top = Box("top", 140, 140, 20, 20);
    EXPECT_EQ(events.Raycast(p), &top) << "a new graphic";
    top.GetNode().SetParent(&back.GetNode());
    EXPECT_EQ(events.Raycast(p), &front) << "moved under another parent, drawn before the front";
    engine.DestroyImmediate(top.GetNode());
    // Asks for the whole list because the front box covers this place: a leftover entry for the
    // destroyed box would not show in Raycast.
    EXPECT_EQ(events.RaycastAll(p), (std::vector<Graphic*>{&front, &back})) << "a destroyed node";

    auto& overlayNode = engine.Scenes().PersistentScene().CreateNode("Overlay");
    auto& overlay = overlayNode.AddComponent<Canvas>();
    overlayNode.AddComponent<RectTransform>();
    auto& cover = Box(overlayNode, "cover", 0, 0, 200, 200);
    // Neither canvas has been given a sort order here, so the later one wins.
    EXPECT_EQ(events.Raycast(p), &cover) << "a canvas added later lies on top";
    overlay.SetEnabled(false);
    EXPECT_EQ(events.Raycast(p), &front) << "a disabled canvas";
    // Enabled again first, so that the next hit is decided by the sort order and not by a missing
    // canvas.
    overlay.SetEnabled(true);
    canvas.SetSortOrder(3);
    EXPECT_EQ(events.Raycast(p), &front) << "a canvas sorted above";

    auto& extra = front.GetNode().AddComponent<Image>();
    EXPECT_EQ(events.Raycast(p), &extra) << "a second graphic on a node";
    // Destroys the one component; its node and the first graphic on it remain.
    engine.DestroyImmediate(extra);
    EXPECT_EQ(events.Raycast(p), &front) << "a destroyed component";
    Frame();
    EXPECT_EQ(events.Raycast(p), &front);
}

} // namespace
