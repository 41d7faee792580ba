#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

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

    // The first live component that is a T (a derived type counts). The
    // answer is remembered per type until the node's components change, so a
    // lookup is a short scan of this node's few remembered types.
    template <class T>
    T* GetComponent() const {
        const void* key = TypeKey<T>();
        for (const auto& entry : lookups_) {
            if (entry.type != key) continue;
            if (!entry.component || !entry.component->IsDestroyed()) return static_cast<T*>(entry.typed);
            break;
        }
        for (auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) {
                Remember(key, c.get(), t);
                return t;
            }
        }
        Remember(key, nullptr, nullptr);
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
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
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    void Attach(std::shared_ptr<Component> component);
    std::vector<std::shared_ptr<Node>>* Siblings() const;

    // One address per type, as the key of remembered lookups.
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    struct Lookup {
        const void* type;
        Component* component; // null: the node has no such component
        void* typed;          // the component as that type
    };
    void Remember(const void* type, Component* component, void* typed) const;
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
