#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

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

    // The engine of this run; there is one at a time.
    static Engine& Current();
    static Engine* TryCurrent();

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

    std::size_t LiveComponentCount() const;

private:
    friend class Node;
    friend class Component;
    friend class Scene;
    friend class SceneManager;

    void OnComponentAttached(Component& component);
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
    void ForgetUpdates(Component& component);
    void SweepUpdateList();
    void FlushDestroyed();

    static Engine* current_;
    FrameTime time_{};
    double scaledRemainder_ = 0;
    double realSecondsTotal_ = 0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = -1;
    bool focused_ = true;
    bool started_ = false;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    std::vector<std::function<void()>> initializers_;
    std::shared_ptr<IWallClock> wallClock_;
    RoutineRunner routines_;
    Event<const FrameTime&> phases_[4];
    std::weak_ptr<IInjector> injector_;
    std::vector<std::weak_ptr<Component>> components_;
    // Components that may still have Update or LateUpdate work, in the order
    // they were attached; a slot is emptied when its component goes.
    std::vector<Component*> updating_;
    std::size_t emptyUpdateSlots_ = 0;
    std::size_t componentsAtLastSweep_ = 0;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<Object>> pendingDestroy_;
    Scene* buildTarget_ = nullptr;            // the scene whose builder runs now
    std::vector<Component*>* built_ = nullptr; // components made by that builder
    std::unique_ptr<SceneManager> scenes_;
};

} // namespace engine
