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
    for (auto* c : updating_) {
        if (c) c->updater_ = nullptr;
    }
    updating_.clear();
    components_.clear();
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
    started_ = true;
    for (auto& init : initializers_) init();
}

void Engine::SetTimeScale(float scale) {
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
    struct FrameGuard {
        bool& flag;
        ~FrameGuard() { flag = false; }
    } guard{inFrame_};
    inFrame_ = true;
    CurrentScope current(*this);

    // Ticks come from the running sum of seconds, so rounding never accumulates.
    realSecondsTotal_ += realSeconds;
    const Ticks realDelta = SecondsToTicks(realSecondsTotal_) - time_.realTime;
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
    inFrame_ = false;
    Phase(FramePhase::Render).Raise(time_);
}

void Engine::OnComponentAttached(Component& component) {
    components_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
    component.updater_ = this;
    component.updateSlot_ = updating_.size();
    updating_.push_back(&component);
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
    std::vector<std::weak_ptr<Component>> items;
    items.reserve(built.size());
    for (auto* c : built) items.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
    for (auto& w : items) {
        if (auto c = w.lock()) {
            if (auto* context = dynamic_cast<ISceneContext*>(c.get())) context->InstallContext(scene);
        }
    }
    auto injector = Injector();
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
    component.awoken_ = true;
    component.Awake();
}

void Engine::EnableComponent(Component& component) {
    if (component.enableCalled_ || !component.enabled_ || component.IsDestroyed() || component.pendingBuild_) return;
    if (!component.node_->ActiveInHierarchy()) return;
    component.enableCalled_ = true;
    component.OnEnable();
    if (!component.started_) pendingStart_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Engine::DisableComponent(Component& component) {
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    component.OnDisable();
}

void Engine::ActivateTree(Node& node) {
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
    auto components = node.components_;
    for (auto& c : components) {
        Wake(*c);
        EnableComponent(*c);
    }
    auto children = node.children_;
    for (auto& child : children) {
        if (child->activeSelf_) ActivateTree(*child);
    }
}

void Engine::DeactivateTree(Node& node) {
    if (node.IsDestroyed()) return;
    auto components = node.components_;
    for (auto& c : components) {
        DisableComponent(*c);
        c->StopAllRoutines();
    }
    auto children = node.children_;
    for (auto& child : children) {
        if (child->activeSelf_) DeactivateTree(*child);
    }
}

void Engine::Destroy(Object& object) {
    if (object.IsDestroyed()) return;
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
    auto keep = component.shared_from_this();
    DisableComponent(component);
    component.StopAllRoutines();
    if (component.awoken_) component.OnDestroy();
    component.StopAllRoutines();
    component.MarkDestroyed();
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
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& w : pending) {
        auto c = w.lock();
        if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::RunUpdates(bool late) {
    // Components attached meanwhile wait for the next frame; ones destroyed
    // meanwhile leave an empty slot.
    const std::size_t count = updating_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updating_[i];
        if (!c || !c->started_ || !(late ? c->runsLateUpdate_ : c->runsUpdate_) || !c->IsActiveAndEnabled()) continue;
        // Held for the call: an update may destroy its own node at once.
        const auto keep = c->shared_from_this();
        if (late) c->LateUpdate();
        else c->Update();
    }
    if (late) SweepUpdateList();
}

void Engine::ForgetUpdates(Component& component) {
    if (component.updateSlot_ < updating_.size() && updating_[component.updateSlot_] == &component) {
        updating_[component.updateSlot_] = nullptr;
        ++emptyUpdateSlots_;
    }
    component.updater_ = nullptr;
}

void Engine::SweepUpdateList() {
    // Destroyed components and ones with nothing to do each frame leave the
    // list; the rest keep their order.
    std::size_t kept = 0;
    bool changed = emptyUpdateSlots_ > 0;
    for (std::size_t i = 0; i < updating_.size(); ++i) {
        Component* c = updating_[i];
        if (c && (c->IsDestroyed() || (c->started_ && !c->runsUpdate_ && !c->runsLateUpdate_))) {
            c->updater_ = nullptr;
            c = nullptr;
            changed = true;
        }
        if (!c) continue;
        c->updateSlot_ = kept;
        updating_[kept++] = c;
    }
    if (changed) updating_.resize(kept);
    emptyUpdateSlots_ = 0;
    // The list of every component is only for counting: tidy it now and then.
    if (components_.size() > 2 * componentsAtLastSweep_ + 64) {
        components_.erase(std::remove_if(components_.begin(), components_.end(),
                                         [](auto& w) {
                                             auto c = w.lock();
                                             return !c || c->IsDestroyed();
                                         }),
                          components_.end());
        componentsAtLastSweep_ = components_.size();
    }
}

void Engine::FlushDestroyed() {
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
