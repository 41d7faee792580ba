/*
 * Takes components through their lives, one frame at a time. A component enters through
 * OnComponentAttached, or through RunBuilder and FinishBuild with its scene, is woken and enabled,
 * waits in pendingStart_, and joins updating_, sorted by attach order, when it starts. Leaving
 * happens in two steps: ForgetUpdates empties an entry that SweepUpdateList later removes, and
 * Destroy queues an object that FlushDestroyed takes down. The flags awoken_, enableCalled_ and
 * started_ turn repeated calls into no-ops, which matters because callbacks can call back into the
 * engine.
 */
#include "engine/core/Engine.h"

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

thread_local Engine* Engine::current_ = nullptr;

Engine::Engine() : wallClock_(std::make_shared<SystemWallClock>()), scenes_(std::make_unique<SceneManager>(*this)) {
    current_ = this;
}

Engine::~Engine() {
    scenes_->DestroyAll();
    // Components that outlive the engine through another owner must lose their pointer to it,
    // since their destructor calls ForgetUpdates through updater_.
    for (auto& entry : updating_) {
        if (entry.component) entry.component->updater_ = nullptr;
    }
    updating_.clear();
    if (current_ == this) current_ = nullptr;
}

Engine& Engine::Current() {
    if (!current_) throw InvalidOperationError("No engine is running");
    return *current_;
}

Engine* Engine::TryCurrent() { return current_; }

void Engine::RememberHostSystem(const void* type, Component& system) {
    HostSystemEntry entry{type, system.weak_from_this(), &system};
    for (auto& e : systems_) {
        // One entry per type: FindHostSystem stops at the first match, so a second entry would
        // stay hidden behind that of a destroyed system.
        if (e.type == type) {
            e = std::move(entry);
            return;
        }
    }
    systems_.push_back(std::move(entry));
}

void Engine::AddInitializer(std::function<void()> initializer) { initializers_.push_back(std::move(initializer)); }

void Engine::Start() {
    if (started_) return;
    // Set first, so an initializer that calls Start does not run the list again.
    started_ = true;
    for (auto& init : initializers_) init();
}

void Engine::SetTimeScale(float scale) {
    // The negated comparison also rejects NaN, which fails every ordering test.
    if (!(scale >= 0) || !std::isfinite(scale)) throw ArgumentOutOfRangeError("timeScale", "Time scale must be a finite value of 0 or more");
    timeScale_ = scale;
}

void Engine::SetFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    FocusChanged.Raise(focused);
}

void Engine::Step(double realSeconds) {
    if (inFrame_) throw InvalidOperationError("Step called inside a frame");
    if (!(realSeconds >= 0)) throw ArgumentOutOfRangeError("realSeconds");
    // Clears the flag when a callback throws too; otherwise every later Step would be refused.
    struct FrameGuard {
        bool& flag;
        ~FrameGuard() { flag = false; }
    } guard{inFrame_};
    inFrame_ = true;
    CurrentScope current(*this);

    // Ticks come from the running sum of seconds, so rounding never accumulates.
    realSecondsTotal_ += realSeconds;
    const Ticks realDelta = SecondsToTicks(realSecondsTotal_) - time_.realTime;
    // The fraction lost by rounding down is carried over. At scale 0.5, two frames of 5 ticks give
    // 2.5, so 2 with 0.5 left, then 3.0, so 3: together exactly half of 10.
    const double scaled = static_cast<double>(realDelta) * timeScale_ + scaledRemainder_;
    const Ticks gameDelta = static_cast<Ticks>(std::floor(scaled));
    scaledRemainder_ = scaled - static_cast<double>(gameDelta);
    time_.frame += 1;
    time_.realDelta = realDelta;
    time_.gameDelta = gameDelta;
    time_.realTime += realDelta;
    time_.gameTime += gameDelta;
    time_.timeScale = timeScale_;
    routines_.SetTime(time_);

    scenes_->ProcessPending(time_.frame);
    Phase(FramePhase::Input).Raise(time_);
    RunStarts();
    RunUpdates(false);
    routines_.Run();
    Phase(FramePhase::Tweens).Raise(time_);
    Phase(FramePhase::Timelines).Raise(time_);
    RunUpdates(true);
    FlushDestroyed();
    // Cleared before rendering, so Render handlers run outside the frame. What they pass to
    // Destroy waits for the flush of the next Step.
    inFrame_ = false;
    Phase(FramePhase::Render).Raise(time_);
}

void Engine::OnComponentAttached(Component& component) {
    // Orders only grow and are not reused, so they serve as sorted, unique keys for the update
    // list.
    component.attachOrder_ = nextAttachOrder_++;
    // While its scene is being built a component is only collected; pendingBuild_ makes Wake and
    // EnableComponent pass it over until FinishBuild.
    if (buildTarget_ && component.GetScene() == buildTarget_ && built_) {
        component.pendingBuild_ = true;
        built_->push_back(&component);
        return;
    }
    if (auto injector = Injector()) {
        component.injected_ = true;
        injector->InjectInto(component);
    }
    if (component.node_->ActiveInHierarchy()) {
        Wake(component);
        EnableComponent(component);
    }
}

std::vector<Component*> Engine::RunBuilder(Scene& scene, const SceneBuilder& builder) {
    std::vector<Component*> built;
    // Resets both pointers even when the builder throws, as built_ points to a local of this call.
    struct Target {
        Engine& engine;
        ~Target() {
            engine.buildTarget_ = nullptr;
            engine.built_ = nullptr;
        }
    } target{*this};
    buildTarget_ = &scene;
    built_ = &built;
    if (builder) builder(scene);
    return built;
}

void Engine::FinishBuild(Scene& scene, const std::vector<Component*>& built) {
    // Held weakly, because a callback in the passes below may destroy components whose turn has
    // not come.
    std::vector<std::weak_ptr<Component>> items;
    items.reserve(built.size());
    for (auto* c : built) items.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
    for (auto& w : items) {
        if (auto c = w.lock()) {
            if (auto* context = dynamic_cast<ISceneContext*>(c.get())) context->InstallContext(scene);
        }
    }
    // Looked up only after the contexts are installed, so an injector set by one of them already
    // serves this scene.
    auto injector = Injector();
    // A full pass of its own: every surviving component is injected before the first Awake of the
    // scene runs.
    for (auto& w : items) {
        auto c = w.lock();
        if (!c || c->IsDestroyed()) continue;
        c->pendingBuild_ = false;
        if (injector && !c->injected_) {
            c->injected_ = true;
            injector->InjectInto(*c);
        }
    }
    for (auto& w : items) {
        auto c = w.lock();
        if (!c || c->IsDestroyed() || !c->node_->ActiveInHierarchy()) continue;
        Wake(*c);
        EnableComponent(*c);
    }
}

void Engine::Wake(Component& component) {
    if (component.awoken_ || component.IsDestroyed() || component.pendingBuild_) return;
    // Set before the call, so an Awake that leads back here does not run twice.
    component.awoken_ = true;
    component.Awake();
}

void Engine::EnableComponent(Component& component) {
    if (component.enableCalled_ || !component.enabled_ || component.IsDestroyed() || component.pendingBuild_) return;
    // Checked again because the Awake just before may have deactivated the node.
    if (!component.node_->ActiveInHierarchy()) return;
    component.enableCalled_ = true;
    // Only a component that has started rejoins the list here; a new one is listed by RunStarts,
    // so Update cannot come before Start.
    if (component.started_) ListForUpdates(component);
    component.OnEnable();
    if (!component.started_) pendingStart_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Engine::DisableComponent(Component& component) {
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    ForgetUpdates(component);
    component.OnDisable();
}

void Engine::ActivateTree(Node& node) {
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
    // Copied, since Awake and OnEnable may add or remove components while the loop runs.
    auto components = node.components_;
    for (auto& c : components) {
        Wake(*c);
        EnableComponent(*c);
    }
    auto children = node.children_;
    for (auto& child : children) {
        // A child switched off itself stays inactive with its whole subtree, whatever its parent
        // does.
        if (child->activeSelf_) ActivateTree(*child);
    }
}

void Engine::DeactivateTree(Node& node) {
    if (node.IsDestroyed()) return;
    auto components = node.components_;
    for (auto& c : components) {
        DisableComponent(*c);
        // DisableComponent leaves routines alone, so SetEnabled(false) does not stop them but
        // deactivating the node does.
        c->StopAllRoutines();
    }
    auto children = node.children_;
    for (auto& child : children) {
        if (child->activeSelf_) DeactivateTree(*child);
    }
}

void Engine::Destroy(Object& object) {
    if (object.IsDestroyed()) return;
    // Nothing is marked yet: until the flush the object still counts as alive and keeps getting
    // its callbacks.
    pendingDestroy_.push_back(object.weak_from_this());
}

void Engine::DestroyImmediate(Object& object) {
    if (object.IsDestroyed()) return;
    if (auto* node = dynamic_cast<Node*>(&object)) DestroyNow(*node);
    else if (auto* component = dynamic_cast<Component*>(&object)) DestroyNow(*component);
    else throw InvalidOperationError("Only nodes and components can be destroyed");
}

void Engine::DestroyNow(Component& component) {
    if (component.IsDestroyed()) return;
    NoteHierarchyChange();
    // Removing the component from its node below may drop the last other owner, so this reference
    // keeps it alive to the end of the call.
    auto keep = component.shared_from_this();
    DisableComponent(component);
    component.StopAllRoutines();
    // A component that never woke gets no OnDestroy, so the two calls stay paired.
    if (component.awoken_) component.OnDestroy();
    component.StopAllRoutines();
    component.MarkDestroyed();
    // Needed although DisableComponent did it already: OnDisable or OnDestroy may have enabled the
    // component again.
    ForgetUpdates(component);
    if (Node* node = component.node_) {
        auto& list = node->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; }), list.end());
        node->ForgetLookups();
    }
}

void Engine::DestroyNow(Node& node) {
    if (node.IsDestroyed()) return;
    NoteHierarchyChange();
    auto keep = std::static_pointer_cast<Node>(node.shared_from_this());
    // Children first, then this node's own components.
    auto children = node.children_;
    // Each call takes the child out of node.children_, hence the loop over a copy.
    for (auto& child : children) DestroyNow(*child);
    auto components = node.components_;
    for (auto& c : components) DestroyNow(*c);
    node.MarkDestroyed();
    if (Node* parent = node.parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
        node.parent_ = nullptr;
    } else if (Scene* scene = node.scene_) {
        scene->DetachRoot(&node);
    }
}

void Engine::RunStarts() {
    // Taken out whole, so components enabled by a Start wait for the next frame.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& w : pending) {
        auto c = w.lock();
        // A component enabled twice before its first frame is queued twice, and started_ drops the
        // second entry. One that is inactive now is dropped too; EnableComponent queues it again
        // later.
        if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        // Listed before Start runs, so it gets its first Update this frame, and a Start that
        // disables the component can take it off again.
        ListForUpdates(*c);
        c->Start();
    }
}

void Engine::RunUpdates(bool late) {
    // Components attached meanwhile wait for the next frame. One that leaves
    // the list meanwhile empties its entry; one that joins it meanwhile (enabled
    // by another's update) still has its turn this frame when its place comes later.
    const std::uint64_t attachedBefore = nextAttachOrder_;
    std::uint64_t insertions = updateInsertions_;
    for (std::size_t i = 0; i < updating_.size();) {
        // A copy, because an insertion during the call may move the vector's storage.
        const UpdateEntry entry = updating_[i];
        if (entry.order >= attachedBefore) break;
        Component* c = entry.component;
        if (c && c->started_ && (late ? c->runsLateUpdate_ : c->runsUpdate_) && c->IsActiveAndEnabled()) {
            // Held for the call: an update may destroy its own node at once.
            const auto keep = c->shared_from_this();
            if (late) c->LateUpdate();
            else c->Update();
        }
        if (updateInsertions_ == insertions) {
            ++i;
            continue;
        }
        insertions = updateInsertions_;
        // Finds the first entry after the one just run. With orders 2, 5, 9 and 5 running,
        // inserting 3 moves 5 to index 2, where ++i would run it again; the search gives index 3,
        // order 9. Had 7 been inserted, it would come next.
        i = static_cast<std::size_t>(std::upper_bound(updating_.begin(), updating_.end(), entry.order,
                                                      [](std::uint64_t order, const UpdateEntry& e) { return order < e.order; }) -
                                     updating_.begin());
    }
    if (late) SweepUpdateList();
}

void Engine::ListForUpdates(Component& component) {
    if (component.updater_ || component.IsDestroyed() || (!component.runsUpdate_ && !component.runsLateUpdate_)) return;
    component.updater_ = this;
    const std::uint64_t order = component.attachOrder_;
    auto it = std::lower_bound(updating_.begin(), updating_.end(), order, [](const UpdateEntry& e, std::uint64_t o) { return e.order < o; });
    // Refilling its old entry shifts nothing, so updateInsertions_ stays as it is.
    if (it != updating_.end() && it->order == order) {
        // Its own entry, emptied when it left and not yet tidied away.
        it->component = &component;
        return;
    }
    updating_.insert(it, UpdateEntry{order, &component});
    ++updateInsertions_;
}

void Engine::ForgetUpdates(Component& component) {
    if (component.updater_ != this) return;
    component.updater_ = nullptr;
    const std::uint64_t order = component.attachOrder_;
    auto it = std::lower_bound(updating_.begin(), updating_.end(), order, [](const UpdateEntry& e, std::uint64_t o) { return e.order < o; });
    if (it != updating_.end() && it->order == order && it->component == &component) {
        // Emptied, not erased, so the indexes of a running RunUpdates pass stay valid.
        it->component = nullptr;
        updateHoles_ = true;
    }
}

void Engine::SweepUpdateList() {
    // Empty entries and components that showed they have nothing to do each
    // frame leave the list; the rest keep their order.
    bool sweep = updateHoles_;
    for (const auto& entry : updating_) {
        const Component* c = entry.component;
        if (c && (c->IsDestroyed() || (c->started_ && !c->runsUpdate_ && !c->runsLateUpdate_))) {
            sweep = true;
            break;
        }
    }
    updateHoles_ = false;
    if (!sweep) return;
    std::erase_if(updating_, [](const UpdateEntry& entry) {
        Component* c = entry.component;
        if (!c) return true;
        if (c->IsDestroyed() || (c->started_ && !c->runsUpdate_ && !c->runsLateUpdate_)) {
            // With both run flags false, ListForUpdates refuses the component from now on, even
            // when it is enabled again.
            c->updater_ = nullptr;
            return true;
        }
        return false;
    });
}

void Engine::FlushDestroyed() {
    // Repeats until the queue stays empty, so objects that an OnDestroy passes to Destroy go in
    // the same flush.
    while (!pendingDestroy_.empty()) {
        auto pending = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& w : pending) {
            auto object = w.lock();
            if (!object || object->IsDestroyed()) continue;
            DestroyImmediate(*object);
        }
    }
}

} // namespace engine
