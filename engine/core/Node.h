#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeKey.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// Local placement of a node: position, rotation about the view axis in degrees,
// and scale. World values compose the parents' placements.
struct Transform {
    Vec3 localPosition{};
    float localRotation = 0; // degrees, counter-clockwise
    Vec3 localScale{1, 1, 1};
};

// A named object in a scene, with children and components.
class Node : public Object {
public:
    Node(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene* GetScene() const { return scene_; }
    // The engine that runs this node's scene.
    Engine& GetEngine() const;
    Node* Parent() const { return parent_; }

    Node& CreateChild(std::string name);
    // Moves this node under another parent (or to the root of its scene when null).
    void SetParent(Node* parent);
    const std::vector<std::shared_ptr<Node>>& Children() const { return children_; }
    // Position among the parent's children (or the scene's roots); draw and
    // layout order follow it.
    int GetSiblingIndex() const;
    // Moves this node to that position among its siblings (clamped to the ends).
    void SetSiblingIndex(int index);
    // Finds a descendant by name, or by a path of names separated by '/'.
    Node* Find(std::string_view path) const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform transform;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Vec3 WorldScale() const;
    float WorldRotation() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // The first live component that is a T (a derived type counts). What the
    // node holds of each type asked for is remembered in a small table keyed by
    // the type until the node's components change, so a lookup is a short scan
    // of pointers rather than a cast of every component.
    template <class T>
    T* GetComponent() const {
        if (components_.empty()) return nullptr;
        return static_cast<T*>(LookUp<T>().typed);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    // Calls `visit` with each live component that is a T, in order, without making a list.
    template <class T, class F>
    void ForEachComponent(F&& visit) const {
        if (components_.empty()) return;
        const Lookup& found = LookUp<T>();
        if (!found.several) {
            if (found.typed) visit(*static_cast<T*>(found.typed));
            return;
        }
        // Copied, so a visit that adds or destroys components cannot pull the list away.
        const auto components = components_;
        for (auto& c : components) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) visit(*t);
        }
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        return FindBelow<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_) {
            if (auto* t = n->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

private:
    friend class Component;
    friend class Scene;
    friend class Engine;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        CollectBelow(out, includeInactive);
    }
    // The walks below start at a node known to be active in the hierarchy (or
    // one that takes inactive nodes too), so a child needs only its own flag.
    template <class T>
    void CollectBelow(std::vector<T*>& out, bool includeInactive) const {
        AppendComponents(out);
        for (auto& child : children_) {
            if (includeInactive || child->activeSelf_) child->CollectBelow(out, includeInactive);
        }
    }
    template <class T>
    T* FindBelow(bool includeInactive) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (auto* t = child->FindBelow<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        if (components_.empty()) return;
        const Lookup& found = LookUp<T>();
        if (!found.several) {
            if (found.typed) out.push_back(static_cast<T*>(found.typed));
            return;
        }
        for (auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    void Attach(std::shared_ptr<Component> component);
    std::vector<std::shared_ptr<Node>>* Siblings() const;

    struct Lookup {
        const void* type;
        Component* component; // the first live one of that type; null: the node has none
        void* typed;          // that component as the type
        bool several;         // more than one live component is of that type
    };
    // What the node holds of type T, looked up in the table or found and remembered.
    template <class T>
    const Lookup& LookUp() const {
        const void* key = TypeKey<T>();
        for (const auto& entry : lookups_) {
            if (entry.type != key) continue;
            if (!entry.component || !entry.component->IsDestroyed()) return entry;
            break;
        }
        Component* first = nullptr;
        void* typed = nullptr;
        bool several = false;
        for (auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (first) {
                    several = true;
                    break;
                }
                first = c.get();
                typed = const_cast<void*>(static_cast<const void*>(t));
            }
        }
        return Remember({key, first, typed, several});
    }
    const Lookup& Remember(const Lookup& lookup) const;
    void ForgetLookups() const { lookups_.clear(); }
    void SetSceneRecursive(Scene* scene);
    // Tells the node's engine that its trees changed.
    void NoteHierarchyChange() const;

    std::string name_;
    Scene* scene_ = nullptr;
    Node* parent_ = nullptr;
    bool activeSelf_ = true;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
};

} // namespace engine
