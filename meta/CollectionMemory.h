#pragma once

#include "engine/core/Component.h"
#include "meta/ICollection.h"

#include <memory>
#include <string>

namespace engine {
class ISettingsStore;
}
namespace platform {
class IAdvertisingPackage;
}

namespace meta {

// Stores the collected stars: per level as flags, and a running total.
class CollectionMemory : public engine::Component, public ICollection {
public:
    static constexpr const char* LEVEL_STARS_STATE_KEY = "LevelStars{0}_{1}";
    // Spelled so by every earlier version; the stored total lives under this key.
    static constexpr const char* TOTAL_LEVEL_STARS_KEY = "TotalLevlStars";

    void Inject(const engine::Container& container) override;
    // For use without a container.
    void Setup(std::shared_ptr<engine::ISettingsStore> store, std::shared_ptr<platform::IAdvertisingPackage> package);

    engine::Event<const CollectableID&>& Obtained() override { return obtained; }
    bool CollectablesAvailable() const override;
    CollectablesSummary GetCollectablesSummary() const override;
    LevelCollectables GetCollectablesOnLevel(story::LevelID level) const override;
    bool IsCollected(const CollectableID& id) const override;
    void DiscardLevel(story::LevelID level) override;

    // Records a collected star (a level star only once) and announces it.
    void Obtain(const CollectableID& id);

    static std::string LevelKey(story::LevelID level);

private:
    engine::Event<const CollectableID&> obtained;
    std::shared_ptr<engine::ISettingsStore> store;
    std::shared_ptr<platform::IAdvertisingPackage> package;
};

} // namespace meta
