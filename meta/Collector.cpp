/*
 * Links the stars in a scene to the collection memory by giving each an ID. Register decides
 * whether a star shows, and Collected records it and then hands it to the animator. Both throw
 * without a memory, while a missing animator just means no animation.
 */
#include "meta/Collector.h"

#include "progress/ILevelState.h"
#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "meta/CollectAnimator.h"
#include "meta/CollectionMemory.h"
#include "meta/StarComponent.h"

namespace meta {

void Collector::Inject(const engine::Container& container) { levelState = container.Resolve<app::ILevelState>(); }

CollectableID Collector::MakeID(const StarComponent& star) const {
    switch (star.m_type) {
    case StarComponent::Type::ExtraStar:
        return CollectableID(star.m_extraID);
    case StarComponent::Type::LevelStar:
        if (!levelState) throw engine::InvalidOperationError("Collector has no level state");
        // The level is the current one at the time of the call, not the one at registration.
        return CollectableID(levelState->CurrentLevelID(), star.m_number);
    }
    throw engine::ArgumentOutOfRangeError("m_type");
}

void Collector::Register(StarComponent& star) {
    auto* memory = m_memory.Get();
    if (!memory) throw engine::InvalidOperationError("Collector has no collection memory");
    // When stars are unavailable the ID is never made, so no level state is needed.
    if (!memory->CollectablesAvailable() || memory->IsCollected(MakeID(star))) star.Hide();
}

void Collector::Collected(StarComponent& star) {
    auto* memory = m_memory.Get();
    if (!memory) throw engine::InvalidOperationError("Collector has no collection memory");
    // Stored before the animation starts, so the star counts even if the animation is cut short.
    memory->Obtain(MakeID(star));
    if (auto* animator = m_animator.Get()) animator->Collected(star);
}

void Collector::Unregister(StarComponent&) {}

} // namespace meta
