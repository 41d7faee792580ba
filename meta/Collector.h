#pragma once

#include "engine/core/Component.h"
#include "meta/CollectableID.h"
#include "meta/ICollector.h"

#include <memory>

namespace app {
class ILevelState;
}

namespace meta {

class CollectAnimator;
class CollectionMemory;

// The main scene's side of the stars: it names each star of the loaded level,
// hides those already collected, stores and animates the collected ones.
class Collector : public engine::Component, public ICollector {
public:
    engine::Ref<CollectionMemory> m_memory;
    engine::Ref<CollectAnimator> m_animator;

    void Inject(const engine::Container& container) override;
    void SetLevelState(std::shared_ptr<app::ILevelState> state) { levelState = std::move(state); }

    void Register(StarComponent& star) override;
    void Collected(StarComponent& star) override;
    void Unregister(StarComponent& star) override;

    CollectableID MakeID(const StarComponent& star) const;

private:
    std::shared_ptr<app::ILevelState> levelState;
};

} // namespace meta
