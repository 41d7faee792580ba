#pragma once

#include "engine/core/Component.h"
#include "meta/ICollectAnimator.h"

namespace meta {

// Plays a collected star's drop and flight, one after the other.
class CollectAnimator : public engine::Component, public ICollectAnimator {
public:
    CollectAnimator();

    engine::Event<StarComponent&>& SideAnimationOnDrop() override { return sideAnimationOnDrop; }
    engine::Event<StarComponent&>& SideAnimationOnObtain() override { return sideAnimationOnObtain; }
    void RegisterDropAnimation(StarAnimation animation) override { dropAnimation = std::move(animation); }
    void RegisterFlyAnimation(StarAnimation animation) override { flyAnimation = std::move(animation); }

    void Collected(StarComponent& star);

    // Runs the star's own drop when it has one, else calls back at once.
    static void DefaultDrop(StarComponent& star, std::function<void()> callback);

private:
    engine::Event<StarComponent&> sideAnimationOnDrop;
    engine::Event<StarComponent&> sideAnimationOnObtain;
    StarAnimation dropAnimation;
    StarAnimation flyAnimation;
};

} // namespace meta
