#pragma once

#include "engine/core/Object.h"

namespace engine {
class Container;
class Node;
} // namespace engine

namespace meta {

class CollectAnimator;
class CollectionMemory;
class Collector;
class StarCounter;

// The main scene's star objects, made together so they know each other.
struct StarServices {
    engine::Ref<CollectionMemory> memory;
    engine::Ref<CollectAnimator> animator;
    engine::Ref<Collector> collector;
};

// A "Stars" node under `parent` with the collection memory, the animator, the
// collector and the sparkles (a "Sparkle" child whose SparkleEffect announces each one).
StarServices BuildStarServices(engine::Node& parent);
// Binds them as ICollection, ICollectAnimator and ICollector (and as themselves).
void BindStarServices(engine::Container& container, const StarServices& services);
// The star counter at the top of a 1080 x 1920 canvas: a "StarCounter" node,
// invisible until a level starts with stars on, with three slots ("Slot1".."Slot3"),
// a "Count" label reading "{n}/3", and the flight of collected stars to the slots.
StarCounter& BuildStarCounter(engine::Node& canvas, CollectAnimator& animator);

} // namespace meta
