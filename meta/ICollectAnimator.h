#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace meta {

class StarComponent;

// The animations a collected star goes through: a drop in the level, then a
// flight to the counter; side animations (sparkles) join at both ends.
class ICollectAnimator {
public:
    using SideAnimation = std::function<void(StarComponent&)>;
    // Runs on a star and calls back once when it is done.
    using StarAnimation = std::function<void(StarComponent&, std::function<void()>)>;

    virtual ~ICollectAnimator() = default;
    virtual engine::Event<StarComponent&>& SideAnimationOnDrop() = 0;
    virtual engine::Event<StarComponent&>& SideAnimationOnObtain() = 0;
    virtual void RegisterDropAnimation(StarAnimation animation) = 0;
    virtual void RegisterFlyAnimation(StarAnimation animation) = 0;
};

} // namespace meta
