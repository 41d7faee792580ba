/*
 * Maintains the node tree and computes placements in it. Shared pointers own downwards, from a
 * parent or the scene to its children, while the links back up are raw. Structural changes notify
 * the engine, and when a move or a flag change alters whether a node is active in the hierarchy,
 * its whole subtree is activated or deactivated. World values are worked out on demand by walking
 * the parents, so there is no cached placement to refresh.
 */
#include "engine/core/Node.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Node::~Node() { Engine::NoteHierarchyChangeOfCurrent(); }

Node& Node::CreateChild(std::string name) {
    auto child = std::make_shared<Node>(std::move(name), scene_);
    child->parent_ = this;
    NoteHierarchyChange();
    Node& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

void Node::SetParent(Node* parent) {
    if (parent == parent_) return;
    NoteHierarchyChange();
    // The walk starts at the new parent itself, so parenting a node to itself is refused too. It
    // runs before any list is touched, leaving the tree unchanged when it throws.
    for (Node* p = parent; p; p = p->parent_) {
        if (p == this) throw std::logic_error("A node cannot become a child of its own descendant");
    }
    // Sampled before the move because activity depends on the ancestors: an active node moved from
    // an active parent to an inactive one goes from true to false and gets deactivated.
    const bool wasActive = ActiveInHierarchy();
    std::shared_ptr<Node> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        // Takes a share of ownership before the erase; the list may hold the last reference, and
        // losing it would destroy this node in the middle of the call.
        self = *it;
        siblings.erase(it);
    } else if (scene_) {
        self = scene_->DetachRoot(this);
    }
    if (!self) self = std::static_pointer_cast<Node>(shared_from_this());
    parent_ = parent;
    if (parent) {
        // Descendants keep their own scene pointers, so the whole subtree has to follow the new
        // parent's scene.
        SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else if (scene_) {
        scene_->AdoptRoot(std::move(self));
    }
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) {
        auto& engine = GetEngine();
        if (nowActive) engine.ActivateTree(*this);
        else engine.DeactivateTree(*this);
    }
}

void Node::NoteHierarchyChange() const {
    if (scene_) scene_->GetEngine().NoteHierarchyChange();
    else Engine::NoteHierarchyChangeOfCurrent();
}

Engine& Node::GetEngine() const { return scene_ ? scene_->GetEngine() : Engine::Current(); }

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Each step searches direct children only and takes the first live match, without backtracking to
// a later sibling of the same name. "a/b" finds child a, then b beneath it; an empty path returns
// this node.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& child : current->children_) {
            if (!child->IsDestroyed() && child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(current);
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->activeSelf_) return false;
    }
    return true;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    NoteHierarchyChange();
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    const bool nowActive = ActiveInHierarchy();
    // Under an inactive ancestor the flag changes but the effective state stays false, so there is
    // nothing to activate or deactivate.
    if (wasActive == nowActive || IsDestroyed()) return;
    auto& engine = GetEngine();
    if (nowActive) engine.ActivateTree(*this);
    else engine.DeactivateTree(*this);
}

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

// Applies each ancestor's scale, then rotation, then offset. A local (1, 0) under a parent with
// scale 2, rotation 90 and position (5, 0) becomes (2, 0), (0, 2) and finally (5, 2). Depth is
// just summed, unaffected by scale.
Vec3 Node::WorldPosition() const {
    Vec3 p = transform.localPosition;
    for (const Node* n = parent_; n; n = n->parent_) {
        Vec2 xy{p.x * n->transform.localScale.x, p.y * n->transform.localScale.y};
        xy = Rotate(xy, n->transform.localRotation);
        p = {xy.x + n->transform.localPosition.x, xy.y + n->transform.localPosition.y, p.z + n->transform.localPosition.z};
    }
    return p;
}

void Node::SetWorldPosition(Vec3 position) {
    if (!parent_) {
        transform.localPosition = position;
        return;
    }
    const Vec3 origin = parent_->WorldPosition();
    const Vec3 scale = parent_->WorldScale();
    Vec2 xy = Rotate({position.x - origin.x, position.y - origin.y}, -parent_->WorldRotation());
    // Undoes the parent's offset, rotation and scale in that order: (5, 2) in the example above
    // returns to (1, 0). An axis with zero scale gets 0 instead of a division by zero.
    transform.localPosition = {scale.x != 0 ? xy.x / scale.x : 0, scale.y != 0 ? xy.y / scale.y : 0, position.z - origin.z};
}

Vec3 Node::WorldScale() const {
    Vec3 s = transform.localScale;
    for (const Node* n = parent_; n; n = n->parent_) {
        s = {s.x * n->transform.localScale.x, s.y * n->transform.localScale.y, s.z * n->transform.localScale.z};
    }
    return s;
}

float Node::WorldRotation() const {
    float r = transform.localRotation;
    for (const Node* n = parent_; n; n = n->parent_) r += n->transform.localRotation;
    return r;
}

// Keeps one entry per type, overwriting a stale one in place. The returned reference lasts until
// the table next grows or is cleared.
const Node::Lookup& Node::Remember(const Lookup& lookup) const {
    for (auto& entry : lookups_) {
        if (entry.type == lookup.type) {
            entry = lookup;
            return entry;
        }
    }
    lookups_.push_back(lookup);
    return lookups_.back();
}

void Node::Attach(std::shared_ptr<Component> component) {
    if (IsDestroyed()) throw std::logic_error("Cannot add a component to a destroyed node");
    component->node_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // A remembered miss or single match would hide the new component, so the table is cleared
    // before the engine is told of it.
    ForgetLookups();
    NoteHierarchyChange();
    GetEngine().OnComponentAttached(ref);
}

} // namespace engine

namespace engine {

// Null for a node with neither parent nor scene, which has no sibling list.
std::vector<std::shared_ptr<Node>>* Node::Siblings() const {
    if (parent_) return &parent_->children_;
    return scene_ ? &scene_->roots_ : nullptr;
}

int Node::GetSiblingIndex() const {
    if (auto* siblings = Siblings()) {
        for (std::size_t i = 0; i < siblings->size(); ++i) {
            if ((*siblings)[i].get() == this) return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    auto it = std::find_if(siblings->begin(), siblings->end(), [this](auto& c) { return c.get() == this; });
    if (it == siblings->end()) return;
    std::shared_ptr<Node> self = *it;
    siblings->erase(it);
    NoteHierarchyChange();
    // Clamped after the removal, so the index is the final position: with A, B, C, moving A to 2
    // leaves B, C and inserts at the end, giving B, C, A. An index of 99 does the same.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + clamped, std::move(self));
}

} // namespace engine
