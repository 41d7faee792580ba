#pragma once

#include "engine/core/Event.h"
#include "meta/CollectableID.h"
#include "meta/CollectablesSummary.h"
#include "meta/LevelCollectables.h"
#include "story/LevelID.h"

namespace meta {

// The stars the player has collected, as the win screen and the level select read them.
class ICollection {
public:
    virtual ~ICollection() = default;

    // Raised for every collected star, level or extra, also one collected again.
    virtual engine::Event<const CollectableID&>& Obtained() = 0;
    // The remote configuration switches the whole feature.
    virtual bool CollectablesAvailable() const = 0;
    virtual CollectablesSummary GetCollectablesSummary() const = 0;
    virtual LevelCollectables GetCollectablesOnLevel(story::LevelID level) const = 0;
    virtual bool IsCollected(const CollectableID& id) const = 0;
    // Forgets a level's stars so they can be collected anew; the total stays.
    virtual void DiscardLevel(story::LevelID level) = 0;
};

} // namespace meta
