/*
 * Turns raw pointer and wheel input into events for UI handlers. Enabled canvases register here,
 * and their graphics are flattened into a cached draw-order list that hit tests walk backwards, so
 * the topmost graphic wins. A press finds the nearest handler nodes above the hit graphic and
 * stores them per pointer id; later moves and the release go to those stored nodes, wherever the
 * pointer is by then. Handlers may change the UI or the pointer table while they run, which is why
 * lists and states are copied or looked up again around calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Climbs from the hit node to the root and stops at the first node with an active handler of this
// kind, so a touch on a button's label reaches the button. A null start gives null.
template <class Handler>
Node* FindHandlerNode(Node* from) {
    for (Node* n = from; n; n = n->Parent()) {
        for (auto& c : n->Components()) {
            if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return n;
        }
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(Node* node, Call&& call) {
    if (!node || node->IsDestroyed()) return;
    // Iterates over a copy, so a handler that adds or removes components does not disturb the
    // loop. The active check is made just before each call, so a component disabled by an earlier
    // handler is skipped.
    auto components = node->Components();
    for (auto& c : components) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(c.get())) call(*handler);
    }
}

// A canvas nested in another is no root: the outer canvas's walk already collects its graphics,
// and treating it as one would list them twice.
bool HasCanvasAbove(const Node& node) {
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        if (n->GetComponent<Canvas>()) return true;
    }
    return false;
}

// Adds a node's own graphics before those of its children, in child order, so children and later
// siblings lie on top. Whether a graphic is enabled is left to the hit tests.
void Collect(const Node& node, std::vector<Graphic*>& out) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
    for (auto* g : node.GetComponents<Graphic>()) out.push_back(g);
    for (auto& child : node.Children()) {
        if (child->ActiveSelf()) Collect(*child, out);
    }
}
} // namespace

EventSystem* EventSystem::TryCurrent() {
    auto* engine = Engine::TryCurrent();
    return engine ? engine->FindHostSystem<EventSystem>() : nullptr;
}

EventSystem& EventSystem::Of(Engine& engine) { return engine.HostSystem<EventSystem>("EventSystem"); }

EventSystem& EventSystem::Current() { return Of(Engine::Current()); }

EventSystem* EventSystem::Find(const Engine& engine) { return engine.FindHostSystem<EventSystem>(); }

void EventSystem::Awake() {
    auto& input = InputSystem::Of(GetEngine());
    // The callbacks capture this, so the subscriptions are kept as members and OnDestroy resets
    // them.
    pointerInput_ = input.PointerInput.Subscribe([this](const RawPointerEvent& e) { OnPointer(e); });
    wheelInput_ = input.WheelInput.Subscribe([this](Vec2 delta, Vec2 position) { OnWheel(delta, position); });
}

void EventSystem::OnDestroy() {
    pointerInput_.Reset();
    wheelInput_.Reset();
}

void EventSystem::AddCanvas(Canvas& canvas) {
    Ref<Canvas> ref(&canvas);
    // New canvases go to the end, and this order breaks ties between equal sort orders. A canvas
    // disabled and enabled again therefore moves on top of its equals.
    if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
    drawOrderStale_ = true;
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    Ref<Canvas> ref(&canvas);
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), ref), canvases_.end());
    drawOrderStale_ = true;
}

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder() const { return DrawOrder(); }

// Returns the cache itself, which the next rebuild clears and refills in place; callers that run
// foreign code while iterating must copy it first.
const std::vector<Graphic*>& EventSystem::DrawOrder() const {
    // Every change the list follows (a node made, moved, activated or gone; a
    // graphic or canvas added, enabled, disabled or gone; a canvas re-sorted)
    // counts as a change of the node trees, so the list lasts until one happens.
    const std::uint64_t version = GetEngine().HierarchyVersion();
    if (!drawOrderStale_ && version == drawOrderVersion_) return drawOrder_;
    drawOrderStale_ = false;
    drawOrderVersion_ = version;
    std::vector<Canvas*> roots;
    for (auto& ref : canvases_) {
        auto* canvas = ref.Get();
        if (canvas && canvas->IsActiveAndEnabled() && !HasCanvasAbove(canvas->GetNode())) roots.push_back(canvas);
    }
    // The sort must be stable to keep registration order among equals: canvases A, B, C with
    // orders 0, 5, 0 are drawn A, C, B, so touches try B first.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    drawOrder_.clear();
    for (auto* canvas : roots) Collect(canvas->GetNode(), drawOrder_);
    return drawOrder_;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 screenPoint) const {
    // A copy, so a touch filter that changes the UI cannot pull the list away.
    const std::vector<Graphic*> graphics = DrawOrder();
    std::vector<Graphic*> hits;
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if ((*it)->IsHitBy(screenPoint)) hits.push_back(*it);
    }
    return hits;
}

Graphic* EventSystem::Raycast(Vec2 screenPoint) const {
    // A copy, so a touch filter that changes the UI cannot pull the list away.
    const std::vector<Graphic*> graphics = DrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if ((*it)->IsHitBy(screenPoint)) return *it;
    }
    return nullptr;
}

std::vector<Graphic*> EventSystem::RaycastEach(const std::vector<Vec2>& screenPoints) const {
    // A copy, so a touch filter that changes the UI cannot pull the list away.
    const std::vector<Graphic*> graphics = DrawOrder();
    std::vector<Graphic*> hits(screenPoints.size(), nullptr);
    // Counts the points still without a hit, so the walk stops once each has its graphic. With no
    // points it does not start.
    std::size_t open = screenPoints.size();
    for (auto it = graphics.rbegin(); it != graphics.rend() && open > 0; ++it) {
        const Graphic& graphic = **it;
        // The steps of Graphic::IsHitBy, with the rectangle and its map measured once.
        if (!graphic.RaycastTarget() || !graphic.IsActiveAndEnabled()) continue;
        const auto* rect = graphic.GetNode().GetComponent<RectTransform>();
        if (!rect) continue;
        const Rect area = rect->GetRect();
        const Affine2 toLocal = rect->LocalToWorldMatrix().Inverse();
        for (std::size_t i = 0; i < screenPoints.size(); ++i) {
            // A point already hit is skipped first, which keeps lower graphics from replacing the
            // topmost one and spares their touch filters a call.
            if (hits[i] || !area.Contains(toLocal.Apply(screenPoints[i])) || !graphic.TouchAllowedAt(screenPoints[i])) continue;
            hits[i] = *it;
            --open;
        }
    }
    return hits;
}

void EventSystem::OnPointer(const RawPointerEvent& event) {
    switch (event.kind) {
    case RawPointerEvent::Kind::Press: Press(event.pointerId, event.position); break;
    case RawPointerEvent::Kind::Move: Move(event.pointerId, event.position); break;
    case RawPointerEvent::Kind::Release: Release(event.pointerId, event.position); break;
    }
}

PointerEventData EventSystem::PointerState::EventAt(int id, Vec2 at) const {
    PointerEventData data;
    data.pointerId = id;
    data.position = at;
    data.pressPosition = pressPosition;
    // The delta is measured from the stored position, so callers must build the event before they
    // overwrite it.
    data.delta = at - position;
    data.pressTarget = pressNode;
    return data;
}

void EventSystem::Press(int id, Vec2 position) {
    // A second press of a pointer that is already down ends the first one.
    if (pointers_.count(id)) Release(id, pointers_[id].position);
    Graphic* hit = Raycast(position);
    Node* hitNode = hit ? &hit->GetNode() : nullptr;
    PointerState state;
    state.pressPosition = position;
    state.position = position;
    Node* down = FindHandlerNode<IPointerDownHandler>(hitNode);
    Node* click = FindHandlerNode<IPointerClickHandler>(hitNode);
    // Without a down handler the click node stands in, so events still name a press target and the
    // node gets its up event if it handles one.
    state.pressNode = Ref<Node>(down ? down : click);
    state.clickNode = Ref<Node>(click);
    state.dragNode = Ref<Node>(FindHandlerNode<IDragHandler>(hitNode));
    // Stored before the down event is sent, so a handler already finds the pointer registered.
    pointers_[id] = state;

    PointerEventData data = state.EventAt(id, position);
    data.hitTarget = Ref<Node>(hitNode);
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(int id, Vec2 position) {
    auto it = pointers_.find(id);
    // Moves of a pointer that is not down, such as a hovering mouse, end here.
    if (it == pointers_.end()) return;
    PointerState& state = it->second;
    PointerEventData data = state.EventAt(id, position);
    state.position = position;

    Node* dragNode = state.dragNode.Get();
    // The distance is taken from the press point, not the last move, so slow drags add up. With a
    // threshold of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10 away.
    if (dragNode && !state.dragging && (position - state.pressPosition).Length() >= dragThreshold_) {
        state.dragging = true;
        data.dragging = true;
        Send<IBeginDragHandler>(dragNode, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // A drag taken by another element than the pressed one ends the press without a click.
        Node* pressNode = state.pressNode.Get();
        // When one node takes both press and drag, the press stays alive and a release over it can
        // still click.
        if (pressNode && pressNode != dragNode) {
            Send<IPointerUpHandler>(pressNode, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            state.pressNode.Reset();
            state.eligibleForClick = false;
        }
    }
    // Looked up again because a handler called above may have ended this pointer. The move that
    // starts a drag falls through to here, so OnBeginDrag is followed at once by an OnDrag with
    // the same delta.
    auto again = pointers_.find(id);
    if (again == pointers_.end() || !again->second.dragging) return;
    data.dragging = true;
    Send<IDragHandler>(again->second.dragNode.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(int id, Vec2 position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Copied and erased before any handler runs, so a nested release of the same id finds nothing
    // and the events are not sent twice.
    PointerState state = it->second;
    pointers_.erase(it);

    Graphic* hit = Raycast(position);
    Node* hitNode = hit ? &hit->GetNode() : nullptr;
    PointerEventData data = state.EventAt(id, position);
    data.dragging = state.dragging;
    data.hitTarget = Ref<Node>(hitNode);

    Send<IPointerUpHandler>(state.pressNode.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    Node* click = state.clickNode.Get();
    // A click needs the release to resolve to the same handler node as the press, not to the same
    // graphic: pressing a button's label and releasing on its background still counts.
    if (state.eligibleForClick && click && FindHandlerNode<IPointerClickHandler>(hitNode) == click) {
        Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // Sent last, after up and any click, and only if the drag really began.
    if (state.dragging) Send<IEndDragHandler>(state.dragNode.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

void EventSystem::OnWheel(Vec2 delta, Vec2 position) {
    Graphic* hit = Raycast(position);
    Node* node = FindHandlerNode<IScrollHandler>(hit ? &hit->GetNode() : nullptr);
    if (!node) return;
    PointerEventData data;
    data.position = position;
    data.scrollDelta = delta;
    // Reading hit is fine here: a node was found, which cannot happen without a hit graphic.
    data.hitTarget = Ref<Node>(&hit->GetNode());
    Send<IScrollHandler>(node, [&](IScrollHandler& h) { h.OnScroll(data); });
}

} // namespace engine::ui
