#pragma once

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeKey.h"
#include "engine/core/WallClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Node;
class Object;

// Fills a component's collaborators before it wakes (the scene's container).
class IInjector {
public:
    virtual ~IInjector() = default;
    virtual void InjectInto(Component& component) = 0;
};

// Host systems hook into the frame at these points.
enum class FramePhase { Input, Tweens, Timelines, Render };

// The frame loop. One frame, Step(realSeconds), runs in this order:
//  1. clocks advance (game time = real time x time scale);
//  2. scene loads and unloads started in earlier frames complete;
//  3. input;
//  4. Start of components that have not started, then Update;
//  5. routines;
//  6. tweens;
//  7. timeline players;
//  8. LateUpdate;
//  9. objects destroyed during the frame are destroyed;
// 10. rendering.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine in use on this thread: the one whose frame is running, else
    // the one made current last (a new engine makes itself current). Several
    // engines may exist side by side; objects reach their own engine through
    // their node (`Component::GetEngine`), and only the host layer's free
    // functions (tweens, input) go through the current one.
    static Engine& Current();
    static Engine* TryCurrent();
    void MakeCurrent() { current_ = this; }
    // Makes an engine current for a scope and restores the previous one after.
    class CurrentScope {
    public:
        explicit CurrentScope(Engine& engine) : previous_(current_) { current_ = &engine; }
        ~CurrentScope() { current_ = previous_; }
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

    private:
        Engine* previous_;
    };

    // A host system (input, tweens, UI events, audio) of this engine: the
    // component of type T on the persistent scene, made on a node of the given
    // name the first time it is asked for.
    template <class T>
    T& HostSystem(const char* nodeName) {
        if (auto* found = FindHostSystem<T>()) return *found;
        Scene& persistent = scenes_->PersistentScene();
        T* system = persistent.FindComponent<T>(true);
        if (!system) system = &persistent.CreateNode(nodeName).AddComponent<T>();
        RememberHostSystem(TypeKey<T>(), *system);
        return *system;
    }
    // Asked for many times a frame (every canvas measures the screen through
    // the input system), so it is a scan of a few pointers.
    template <class T>
    T* FindHostSystem() const {
        const void* key = TypeKey<T>();
        for (const auto& entry : systems_) {
            if (entry.type != key) continue;
            if (entry.owner.expired() || entry.component->IsDestroyed()) return nullptr;
            return static_cast<T*>(entry.component);
        }
        return nullptr;
    }

    // Start-up initialisers run once, in order, by Start().
    void AddInitializer(std::function<void()> initializer);
    void Start();
    bool Started() const { return started_; }

    void Step(double realSeconds);
    const FrameTime& Time() const { return time_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    bool HasFocus() const { return focused_; }
    void SetFocus(bool focused);
    Event<bool> FocusChanged;

    IWallClock& WallClock() const { return *wallClock_; }
    void SetWallClock(std::shared_ptr<IWallClock> clock) { wallClock_ = std::move(clock); }

    SceneManager& Scenes() { return *scenes_; }
    RoutineRunner& Routines() { return routines_; }
    Event<const FrameTime&>& Phase(FramePhase phase) { return phases_[static_cast<int>(phase)]; }

    void SetInjector(std::weak_ptr<IInjector> injector) { injector_ = std::move(injector); }
    std::shared_ptr<IInjector> Injector() const { return injector_.lock(); }

    // Destruction at the end of the current frame (or of the next one when no frame runs).
    void Destroy(Object& object);
    // Destruction now; not for use on an object whose routine is running.
    void DestroyImmediate(Object& object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (int i = -1; i < scenes_->SceneCount(); ++i) {
            Scene& scene = i < 0 ? *scenes_->persistent_ : scenes_->GetSceneAt(i);
            if (auto* t = scene.FindComponent<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Counts changes of the node trees (nodes made, moved, activated or gone;
    // components added, enabled, disabled or gone), so that lists derived from
    // the trees, such as the UI's hit-test order, are rebuilt only when stale.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }
    void NoteHierarchyChange() { ++hierarchyVersion_; }
    // The change counter of the running engine, when there is one.
    static void NoteHierarchyChangeOfCurrent() {
        if (current_) current_->NoteHierarchyChange();
    }

private:
    friend class Node;
    friend class Component;
    friend class Scene;
    friend class SceneManager;

    void OnComponentAttached(Component& component);
    // Runs a scene's builder and returns the components it made, which wake
    // together once the whole scene stands (FinishBuild).
    std::vector<Component*> RunBuilder(Scene& scene, const SceneBuilder& builder);
    void FinishBuild(Scene& scene, const std::vector<Component*>& built);
    void Wake(Component& component);
    void ActivateTree(Node& node);
    void DeactivateTree(Node& node);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void RunStarts();
    void RunUpdates(bool late);
    // Puts a started, enabled component on the update list at its place in attach order.
    void ListForUpdates(Component& component);
    void ForgetUpdates(Component& component);
    void SweepUpdateList();
    void FlushDestroyed();

    static thread_local Engine* current_;
    FrameTime time_{};
    double scaledRemainder_ = 0;
    double realSecondsTotal_ = 0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = -1;
    bool focused_ = true;
    bool started_ = false;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    std::uint64_t hierarchyVersion_ = 0;
    std::vector<std::function<void()>> initializers_;
    std::shared_ptr<IWallClock> wallClock_;
    RoutineRunner routines_;
    Event<const FrameTime&> phases_[4];
    std::weak_ptr<IInjector> injector_;
    // The components that update: started, enabled in an active tree and with
    // Update or LateUpdate work, in the order they were attached. One joins
    // when it starts or is enabled again and leaves when it is disabled,
    // deactivated or destroyed (its entry is emptied, and the list is tidied
    // after LateUpdate); one whose defaults showed it has no frame work leaves
    // for good. Components waiting in inactive trees cost a frame nothing.
    struct UpdateEntry {
        std::uint64_t order;  // attach order
        Component* component; // null: it left meanwhile
    };
    std::vector<UpdateEntry> updating_;
    std::uint64_t nextAttachOrder_ = 0;
    std::uint64_t updateInsertions_ = 0; // entries inserted, so a running pass finds its place again
    bool updateHoles_ = false;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<Object>> pendingDestroy_;
    Scene* buildTarget_ = nullptr;            // the scene whose builder runs now
    std::vector<Component*>* built_ = nullptr; // components made by that builder
    std::unique_ptr<SceneManager> scenes_;
    void RememberHostSystem(const void* type, Component& system);
    struct HostSystemEntry {
        const void* type;
        std::weak_ptr<const Object> owner; // empty once the system is gone
        Component* component;
    };
    std::vector<HostSystemEntry> systems_;
};

} // namespace engine
