#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>

namespace engine {

class Container;
class Engine;
class Node;
class Scene;

// Behaviour attached to a node. The engine calls, in this order: Inject (when a
// container is installed), Awake (when the node is first active), OnEnable,
// Start (before its first Update), Update and LateUpdate each frame while
// active and enabled, OnDisable, OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *node_; }
    Scene* GetScene() const;
    // The engine that runs this component.
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Routines owned by this component; they end with it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Receives collaborators from the container; called before Awake.
    virtual void Inject(const Container& container);

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults note that the component has nothing to do each frame, so
    // the engine stops calling them.
    virtual void Update() { runsUpdate_ = false; }
    virtual void LateUpdate() { runsLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Engine;
    friend class Scene;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool injected_ = false;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool pendingBuild_ = false;
    bool runsUpdate_ = true;
    bool runsLateUpdate_ = true;
    // The engine whose update list holds this component, and the component's
    // place in attach order there.
    Engine* updater_ = nullptr;
    std::uint64_t attachOrder_ = 0;
    // The component's routines. The engine stops them when it destroys the
    // component, before OnDestroy and again after it, so no routine frame
    // outlives the members of the derived class it may use.
    std::unique_ptr<RoutineScope> routines_;
};

} // namespace engine
