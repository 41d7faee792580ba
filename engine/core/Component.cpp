/*
 * Holds the component's side of its life cycle. SetEnabled records the flag and leaves the
 * callbacks to the engine, which calls them only for a component in an active tree. Routines live
 * in a scope made on first use, so a component without any pays nothing for it.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace engine {

Component::~Component() {
    Engine::NoteHierarchyChangeOfCurrent();
    // The update list holds plain pointers, so the entry must be emptied before this object is
    // gone.
    if (updater_) updater_->ForgetUpdates(*this);
    routines_.reset();
}

Scene* Component::GetScene() const { return node_ ? node_->GetScene() : nullptr; }

Engine& Component::GetEngine() const { return node_ ? node_->GetEngine() : Engine::Current(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (node_) node_->NoteHierarchyChange();
    // Here the flag alone is enough: FinishBuild or ActivateTree reads it when the component's
    // turn comes.
    if (pendingBuild_ || IsDestroyed() || !node_ || !node_->ActiveInHierarchy()) return;
    auto& engine = GetEngine();
    if (enabled) {
        engine.Wake(*this);
        engine.EnableComponent(*this);
    } else {
        engine.DisableComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && node_ && node_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed()) return {};
    if (!routines_) routines_ = std::make_unique<RoutineScope>(GetEngine().Routines());
    return routines_->Start(std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (routines_) routines_->Stop(handle);
}

void Component::StopAllRoutines() {
    if (routines_) routines_->StopAll();
}

void Component::Inject(const Container&) {}

} // namespace engine
